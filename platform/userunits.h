#pragma once

#include <QByteArray>
#include <QString>
#include <QTime>

// The person's own systemd units: the timer that runs a program every day at a set time, and the
// service it starts. They live in <config>/systemd/user, where the user manager looks for them.
namespace UserUnits {

QString unitFolder(); //!< empty when there is no config folder (HOME unset)
QString unitPath(const QString& name); //!< <unitFolder>/<name>

// A text in a unit file's value, its "%" written as the specifier "%%".
QString specifierEscaped(const QString& text);
// The program of an ExecStart line: quoted, its specifiers escaped. systemd reads no "$" in the program's
// own path, so that stays as it is.
QString execProgram(const QString& program);

// Why systemd cannot run `program` in `workingDirectory`: neither may hold bytes that are not UTF-8 (as Qt
// read the name: a unit would name another path), the program's path no quote, backslash or control
// character, the folder's no control character and no space or backslash at its end (systemd drops the one
// and reads the other as going on to the next line). Empty when it can.
QString unrepresentable(const QString& program, const QString& workingDirectory);

QByteArray timerText(const QString& description, const QTime& at);
QByteArray serviceText(const QString& description, const QString& program, const QString& workingDirectory);

// Writes the unit in one step, replacing an older one. False with the reason when it cannot be written.
bool writeUnit(const QString& name, const QByteArray& text, QString* error);
// Removes the unit's file; true when it is gone, also when it was never there.
bool removeUnit(const QString& name, QString* error);

} // namespace UserUnits
