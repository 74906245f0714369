#pragma once

#include <QString>

namespace XdgBase {

// The person's base folder named by `variable` (XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_STATE_HOME) when it
// is an absolute path, otherwise `fallback` under the home folder, as the XDG base directory rules say.
// Empty when neither is known (HOME unset or relative): the root folder is nobody's home.
QString home(const char* variable, const QString& fallback);

// XDG_CONFIG_HOME, ~/.config without it.
QString configHome();
// XDG_DATA_HOME, ~/.local/share without it.
QString dataHome();
// XDG_STATE_HOME, ~/.local/state without it.
QString stateHome();
// A file the suite keeps between runs, <state>/zuduza/`name`; empty without a state folder.
QString suiteStateFile(const QString& name);
// Why a file the suite keeps has no folder, when home() gives none: for the person, translated.
QString noFolderReason();

} // namespace XdgBase
