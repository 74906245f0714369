#pragma once

#include <QString>

class QSettings;

// The file that keeps the suite's opt-in choices, <config>/zuduza/zuduza.conf, shared by all three
// programs: QtCore only, so that Chimewatch reads its choices without the occasion store.
namespace SettingsFile {

QString path(); //!< read afresh each time, so XDG_CONFIG_HOME may change in between; empty without a home

QString value(const QString& key); //!< "" without the file or the key; a list unquoted, as written
// False with the reason when the value could not be kept; the file then holds what it held before.
bool setValue(const QString& key, const QString& text, QString* error = nullptr);

// Writes what `settings` holds to its file; QSettings writes a new file and renames it over the old one.
// False with the reason when it could not be written.
bool writeOut(QSettings& settings, QString* error);

} // namespace SettingsFile
