#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The day of Nudgeling's last completed pass over each list, kept in the user's state folder
// (<state>/zuduza/Nudgeling.conf), never in the list. Each list has a group named by a hash of its
// canonical path, so two names for one file share a record and no path has to be escaped into a key.
namespace PassRecord {

QString filePath(); //!< read afresh each time, so XDG_STATE_HOME may change in between

// None before the first pass over that file. A record Nudgeling cannot have written (over 64 KiB, not a
// settings file, or keys of its own) is damaged: it is removed, so that the next pass writes a new
// one, and `damage` says so.
std::optional<QDate> lastPass(const QString& list, QString* damage = nullptr);
// Replaces the day in one step; false with the reason when it could not be kept.
bool setLastPass(const QString& list, const QDate& day, QString* error = nullptr);
// Forgets every list's last pass, so that the next pass over each is a first one.
void forgetAll();

} // namespace PassRecord
