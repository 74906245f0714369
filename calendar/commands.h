#pragma once

#include "services.h"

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
