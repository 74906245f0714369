#pragma once

#include "nextoccurrence.h"

#include <QString>

// The choices that change the rules of an occasion, kept in the suite's settings file (SettingsFile), never
// in the list, which other programs and older copies read as it is. Without a file, or with a value this
// version does not know, each is the default.
namespace OccasionSettings {

Feb29Rule feb29Rule(); //!< where 29 February falls in common years; 28 February unless chosen otherwise
// False with the reason when the choice could not be kept.
bool setFeb29Rule(Feb29Rule rule, QString* error = nullptr);

} // namespace OccasionSettings
