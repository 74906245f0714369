#include "occasionfixture.h"

#include "connection.h"
#include "occasionlist.h"

#include <QDir>
#include <QFile>

namespace {
const QString kInsert = QStringLiteral("INSERT INTO Calender (Name, Occasion, Month, Day, Year, \"Zuduza in\") "
                                       "VALUES (?, ?, ?, ?, ?, ?)");
}

OccasionRecord occasion(const QString& name,
    const QString& what,
    const QString& month,
    const QString& day,
    const QString& year,
    const QString& zuduzaIn)
{
    return OccasionRecord { name, what, month, day, year, zuduzaIn };
}

void writeRawOccasionList(const QString& path, const QList<QVariantList>& rows)
{
    createOccasionList(path);
    Connection connection(path);
    connection.execute(QStringLiteral("BEGIN"));
    for (const QVariantList& row : rows)
        connection.execute(kInsert, row);
    connection.execute(QStringLiteral("COMMIT"));
}

void writeOccasionList(const QString& path, const QList<OccasionRecord>& rows)
{
    QList<QVariantList> raw;
    for (const OccasionRecord& row : rows)
        raw << QVariantList { row.name, row.occasion, row.month, row.day, row.year, row.zuduzaIn };
    writeRawOccasionList(path, raw);
}

QList<OccasionRecord> readOccasionList(const QString& path)
{
    Connection connection(path, OpenMode::ReadOnly);
    auto rows = connection.openSnapshot(
        QStringLiteral("SELECT Name, Occasion, Month, Day, Year, \"Zuduza in\" FROM Calender ORDER BY rowid"));
    QList<OccasionRecord> result;
    for (; !rows->isEOF(); rows->MoveNext()) {
        OccasionRecord row;
        for (const OccasionColumn column : kOccasionColumns)
            row.text(column) = rows->value(columnName(column));
        result << row;
    }
    return result;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void makeBadFile(const QString& path, BadFile kind)
{
    QFile file(path);
    switch (kind) {
    case BadFile::Missing:
        return;
    case BadFile::Folder:
        QDir().mkpath(path);
        return;
    case BadFile::NoTable:
    case BadFile::MissingColumn: {
        createOccasionList(path);
        Connection connection(path);
        connection.execute(kind == BadFile::NoTable ? QStringLiteral("ALTER TABLE Calender RENAME TO Calendar")
                                                    : QStringLiteral("ALTER TABLE Calender DROP COLUMN \"Zuduza in\""));
        return;
    }
    case BadFile::Empty:
    case BadFile::RandomBytes:
    case BadFile::AccessJet:
        break;
    }
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (kind == BadFile::RandomBytes) {
        QByteArray bytes;
        for (int i = 0; i < 4096; ++i)
            bytes.append(char((i * 7919 + 13) % 251));
        file.write(bytes);
    } else if (kind == BadFile::AccessJet) {
        QByteArray bytes(2048, '\0');
        bytes.replace(4, 15, "Standard Jet DB");
        file.write(bytes);
    }
}

QList<std::pair<const char*, BadFile>> allBadFiles()
{
    return { { "missing", BadFile::Missing }, { "empty", BadFile::Empty }, { "random bytes", BadFile::RandomBytes },
        { "old Access file", BadFile::AccessJet }, { "no table Calender", BadFile::NoTable },
        { "a column missing", BadFile::MissingColumn }, { "a folder", BadFile::Folder } };
}

QString badFileProblem(BadFile kind)
{
    switch (kind) {
    case BadFile::Missing:
        return QStringLiteral("does not exist");
    case BadFile::Empty:
        return QStringLiteral("the file is empty");
    case BadFile::RandomBytes:
        return QStringLiteral("is not a database");
    case BadFile::AccessJet:
        return QStringLiteral("Microsoft Access");
    case BadFile::NoTable:
        return QStringLiteral("has no table Calender");
    case BadFile::MissingColumn:
        return QStringLiteral("column \"Zuduza in\" is missing");
    case BadFile::Folder:
        break;
    }
    return QStringLiteral("is a folder");
}
