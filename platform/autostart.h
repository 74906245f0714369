#pragma once

#include <QByteArray>
#include <QString>

// The freedesktop autostart entry that starts a program at every login.
namespace Autostart {

// $XDG_CONFIG_HOME when it is an absolute path, otherwise ~/.config, as the XDG base directory rules say.
QString configHome();
QString entryPath(const QString& name); //!< <configHome>/autostart/<name>.desktop

// One argument of an Exec key: quoted, with the quoting, field-code and string-value escapes applied.
QString execArgument(const QString& argument);
// A string value: backslash, newline, tab and carriage return escaped.
QString stringValue(const QString& text);

QByteArray entryText(const QString& name, const QString& program, const QString& workingDirectory);

// Writes the entry that starts `program`, without arguments, in `workingDirectory`; replaces an older
// one atomically. False with the reason when it cannot be written.
bool writeEntry(const QString& name, const QString& program, const QString& workingDirectory, QString* error);

} // namespace Autostart
