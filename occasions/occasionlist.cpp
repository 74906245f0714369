/*
 * Closes every registered store object, snapshots first, and creates an empty occasion list,
 * removing the file again if its schema cannot be written.
 */
#include "occasionlist.h"

#include "occasionschema.h"
#include "openobjects.h"
#include "sqlitehandle.h"
#include "translations.h"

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
    // A dangling symbolic link reports exists() false, so isSymLink() is checked as well and such
    // a path is refused too.
    if (info.exists() || info.isSymLink())
        throw StoreError(StoreError::Kind::CannotOpen,
            //: %1 the file's path
            Translations::text(
                "Store", QT_TRANSLATE_NOOP("Store", "%1 already exists: a new occasion list never replaces a file."))
                .arg(path));
    try {
        SqliteDb db = Sqlite::open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX);
        Sqlite::execute(
            db.get(), QLatin1String("BEGIN;") + QLatin1String(kOccasionSchema) + QLatin1String("COMMIT;"), path);
    } catch (const StoreError&) {
        // db was released when the try block was left, so the file is already closed when it is
        // removed.
        QFile::remove(path);
        throw;
    }
}
