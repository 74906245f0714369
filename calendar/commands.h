#pragma once

#include "services.h"

class QTime;
class QWidget;
class RecordSource;

// The calendar window's commands that run to their end inside the click that starts them.
// A failure they do not report themselves is thrown as std::exception (StoreError and the like).

// Prints the list at databasePath, the one the window has open, with the hourglass on the window meanwhile;
// reports a failure in a message.
void printOccasionList(QWidget* window, Services& services, const QString& databasePath);
void backupOccasionList(RecordSource& source, Services& services);
// Makes Nudgeling, the one in programFolder, start at every login in listFolder, where it finds the list;
// reports a failure, a missing Nudgeling included, in a message and then writes no entry.
void addNudgelingToStartup(Services& services, const QString& programFolder, const QString& listFolder);
void showHelpContents(QWidget* window, Services& services);

// The time typed for the daily reminder pass, "18:30" or "6:30 PM"; invalid when it is no time of day.
QTime readDailyTime(const QString& text);
// Has the person's systemd user manager run the Nudgeling in programFolder, in listFolder, every day at
// `at`, or with an invalid time no more. Reports a failure, a session without a user manager included, in
// a message; turning it on then leaves nothing written. True when it did what was asked.
bool setDailyReminderPass(Services& services, const QTime& at, const QString& programFolder, const QString& listFolder);
