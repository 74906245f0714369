#include "commands.h"

#include "databasecopy.h"
#include "occasionlist.h"
#include "occasionpaths.h"
#include "recordsource.h"

namespace {

const QString kPrompt = QStringLiteral("Enter the pathname for the backup copy. Example: A:\\Zuduza.mdb");
const QString kSucceeded = QStringLiteral("Backup was successfull");
const QString kFailed = QStringLiteral("Backup Failed, be sure a disk is installed in the selected drive.");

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
                QStringLiteral("The changes to the current occasion could not be saved, so no backup was made.\n\n%1")
                    .arg(failure.description()));
            return;
        }
    }
    CloseAllDatabaseObjects();

    const QString target = services.dialogs.input(kPrompt, kProgramTitle);
    if (target.isEmpty())
        return;
    try {
        copyDatabase(OccasionPaths::currentDirectoryPath(), target);
    } catch (const StoreError&) {
        tell(services, kFailed);
        return;
    }
    tell(services, kSucceeded);
}
