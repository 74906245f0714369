#include "commands.h"

#include "autostart.h"

#include <QDir>

void addNudgelingToStartup(Services& services)
{
    // Nudgeling reads the occasion list from its working directory, so it starts in this one.
    const QString directory = QDir::currentPath();
    QString error;
    if (directory.isEmpty())
        error = QStringLiteral("The current folder cannot be read.");
    else if (Autostart::writeEntry(
                 QStringLiteral("Nudgeling"), directory + QStringLiteral("/Nudgeling"), directory, &error))
        return;
    services.dialogs.message(MessageRequest {
        QStringLiteral("Nudgeling could not be added to the programs started at login.\n\n%1").arg(error),
        kProgramTitle, MessageButtons::Ok, MessageIcon::None });
}
