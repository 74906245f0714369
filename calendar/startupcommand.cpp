#include "commands.h"

#include "autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

void addNudgelingToStartup(Services& services, const QString& programFolder, const QString& listFolder)
{
    // The Nudgeling installed with this Brightdate, started where the list is: it reads the list from
    // its working directory.
    const QString program = QDir(programFolder).filePath(QStringLiteral("Nudgeling"));
    const QFileInfo target(program);
    QString error;
    if (!target.isFile() || !target.isExecutable()) {
        // An entry that starts nothing would fail unseen at every login.
        //: %1 the program file looked for
        error = QCoreApplication::translate(
            "Commands", "There is no program Nudgeling at %1: it belongs in the same folder as Brightdate.")
                    .arg(QDir::toNativeSeparators(program));
    } else if (Autostart::writeEntry(QStringLiteral("Nudgeling"), program, listFolder, &error)) {
        return;
    }
    services.dialogs.message(MessageRequest { //: %1 why
        QCoreApplication::translate("Commands", "Nudgeling could not be added to the programs started at login.\n\n%1")
            .arg(error),
        kProgramTitle, MessageButtons::Ok, MessageIcon::None });
}
