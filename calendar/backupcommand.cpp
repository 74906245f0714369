#include "commands.h"

#include "databasecopy.h"
#include "occasionlist.h"
#include "occasionpaths.h"
#include "recordsource.h"

#include <QCoreApplication>

namespace {

constexpr const char* kPrompt
    = QT_TRANSLATE_NOOP("Commands", "Enter the pathname for the backup copy. Example: A:\\Zuduza.mdb");
constexpr const char* kSucceeded = QT_TRANSLATE_NOOP("Commands", "Backup was successfull");
constexpr const char* kFailed
    = QT_TRANSLATE_NOOP("Commands", "Backup Failed, be sure a disk is installed in the selected drive.");

void tell(Services& services, const QString& text)
{
    services.dialogs.message(MessageRequest { text, kProgramTitle, MessageButtons::Ok, MessageIcon::None });
}

} // namespace

void backupOccasionList(RecordSource& source, Services& services)
{
    // What the user typed goes into the copy too. If it cannot be written, nothing is closed, so the
    // typed text stays in the window to be corrected.
    if (source.isOpen() && source.hasPendingEdit()) {
        try {
            source.Update();
        } catch (const StoreError& failure) {
            tell(services,
                //: %1 why the change could not be saved
                QCoreApplication::translate(
                    "Commands", "The changes to the current occasion could not be saved, so no backup was made.\n\n%1")
                    .arg(failure.description()));
            return;
        }
    }
    CloseAllDatabaseObjects();

    const QString target = services.dialogs.input(QCoreApplication::translate("Commands", kPrompt), kProgramTitle);
    if (target.isEmpty())
        return;
    try {
        copyDatabase(OccasionPaths::currentDirectoryPath(), target);
    } catch (const StoreError&) {
        tell(services, QCoreApplication::translate("Commands", kFailed));
        return;
    }
    tell(services, QCoreApplication::translate("Commands", kSucceeded));
}
