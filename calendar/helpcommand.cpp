/*
 * Opens the help contents in the help viewer, and on failure shows the viewer's error, or a
 * general text when it gives none, in a message.
 */
#include "commands.h"

#include <QCoreApplication>

void showHelpContents(QWidget* window, Services& services)
{
    QString error;
    if (services.helpViewer.showContents(window, &error))
        return;
    if (error.isEmpty())
        error = QCoreApplication::translate("Commands", "The help could not be shown.");
    services.dialogs.message(MessageRequest { error, kProgramTitle, MessageButtons::Ok, MessageIcon::None });
}
