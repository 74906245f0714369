#pragma once

#include "occasionrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantList>
#include <utility>

// Test fixtures: real occasion lists on disk, built through the store itself.

// Ann, Birthday, Mar 14 1970, reminded 10 days ahead, unless a field is given.
OccasionRecord occasion(const QString& name = QStringLiteral("Ann"),
    const QString& what = QStringLiteral("Birthday"),
    const QString& month = QStringLiteral("Mar"),
    const QString& day = QStringLiteral("14"),
    const QString& year = QStringLiteral("1970"),
    const QString& zuduzaIn = QStringLiteral("10"));

// Creates a new list at `path` (which must not exist) holding `rows` in this order.
void writeOccasionList(const QString& path, const QList<OccasionRecord>& rows);

// Creates a new list whose rows are raw values (null QVariant: NULL, numbers stay numbers), six each.
void writeRawOccasionList(const QString& path, const QList<QVariantList>& rows);

// Every row in table order, read without any record source.
QList<OccasionRecord> readOccasionList(const QString& path);

QByteArray fileBytes(const QString& path);

// Files named like an occasion list that are not one; none of them may ever be changed by opening.
enum class BadFile { Missing, Empty, RandomBytes, AccessJet, NoTable, MissingColumn, Folder };

void makeBadFile(const QString& path, BadFile kind);
QList<std::pair<const char*, BadFile>> allBadFiles(); //!< each kind with a row name for a test table
QString badFileProblem(BadFile kind); //!< the words the failure's description must contain
