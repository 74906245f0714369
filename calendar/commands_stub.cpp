// Placeholders until the print, backup, autostart and help commands land.
#include "commands.h"

void printOccasionList(QWidget*, Services&) { }
void backupOccasionList(RecordSource&, Services&) { }
void addNudgelingToStartup(Services&) { }
void showHelpContents(QWidget*, Services&) { }
