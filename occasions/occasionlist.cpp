#include "occasionlist.h"

#include "openobjects.h"
#include "sqlitehandle.h"

#include <QFile>
#include <QFileInfo>

void CloseAllDatabaseObjects()
{
    closeEach(registry().snapshots);
    closeEach(registry().databases);
}

void createOccasionList(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        throw StoreError(
            SQLITE_CANTOPEN, QStringLiteral("%1 already exists: a new occasion list never replaces a file.").arg(path));
    try {
        SqliteDb db = Sqlite::open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
        Sqlite::execute(db.get(),
            QStringLiteral("BEGIN;"
                           "CREATE TABLE Calender (Name TEXT, Occasion TEXT, Month TEXT, Day TEXT, "
                           "Year TEXT, \"Zuduza in\" TEXT);"
                           "CREATE INDEX Name ON Calender (Name);"
                           "COMMIT;"),
            path);
    } catch (const StoreError&) {
        QFile::remove(path);
        throw;
    }
}
