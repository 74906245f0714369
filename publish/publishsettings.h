#pragma once

#include <QString>

// Where and how the list is published, kept in the suite's settings file (SettingsFile), apart from the
// publish itself so that what only reads or writes these choices links no Qt Network: Nudgeling's pass,
// Brightdate's menu. Without a file, or with a value this version does not know, each is the default.
namespace PublishSettings {

QString filePath(); //!< the settings file, where a person sets these keys; read afresh each time

// The calendar collection the list is published to (Nudgeling --publish): its URL, the user name, and
// the command that prints the password (run without a shell, split as a desktop entry's Exec); each empty
// unless chosen. The password itself is never kept here.
QString publishUrl();
QString publishUser();
QString publishPasswordCommand();
// The collection and user name chosen in Brightdate's Publish window.
bool setPublishAccount(const QString& url, const QString& user, QString* error = nullptr);
// How long a publish waits on a server that sends nothing, in seconds: 30 unless chosen, and never less
// than 1 or more than 3600 whatever is written.
double publishTimeout();
bool publishAtLogin(); //!< Nudgeling's pass publishes after its reminders; off unless chosen
bool setPublishAtLogin(bool on, QString* error = nullptr);

} // namespace PublishSettings
