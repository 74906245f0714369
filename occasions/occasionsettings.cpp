/*
 * Keeps the 29 February rule in the settings file as the text Feb28 or Mar1.
 */
#include "occasionsettings.h"

#include "settingsfile.h"

namespace OccasionSettings {

namespace {
const QString kFeb29Key = QStringLiteral("Occasions/Feb29InCommonYears");
const QString kFeb28 = QStringLiteral("Feb28");
const QString kMar1 = QStringLiteral("Mar1");
} // namespace

Feb29Rule feb29Rule()
{
    // Any other stored value, a missing one included, reads as ObservedOnFeb28.
    return SettingsFile::value(kFeb29Key) == kMar1 ? Feb29Rule::ObservedOnMar1 : Feb29Rule::ObservedOnFeb28;
}

bool setFeb29Rule(Feb29Rule rule, QString* error)
{
    return SettingsFile::setValue(kFeb29Key, rule == Feb29Rule::ObservedOnMar1 ? kMar1 : kFeb28, error);
}

} // namespace OccasionSettings
