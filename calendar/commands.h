#pragma once

#include "services.h"

class QWidget;
class RecordSource;

// The calendar window's commands that run to their end inside the click that starts them.
// A failure they do not report themselves is thrown as std::exception (StoreError and the like).
void printOccasionList(QWidget* window, Services& services);
void backupOccasionList(RecordSource& source, Services& services);
void addNudgelingToStartup(Services& services);
void showHelpContents(QWidget* window, Services& services);
