#pragma once

#include <QStandardPaths>
#include <QString>

namespace XdgBase {

// The writable base folder of the kind (XDG_CONFIG_HOME, XDG_DATA_HOME...) when it is an absolute path,
// otherwise `fallback` under the home folder, as the XDG base directory rules say.
QString home(QStandardPaths::StandardLocation kind, const QString& fallback);

// XDG_STATE_HOME by the same rules, ~/.local/state without it: this Qt has no location for it.
QString stateHome();

} // namespace XdgBase
