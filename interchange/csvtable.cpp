#include "csvtable.h"

#include <QStringDecoder>
#include <algorithm>
#include <limits>
#include <optional>

namespace {

// A spreadsheet takes a cell that begins with one of these for a formula, which a hostile name could
// use to run a command or leak the sheet. Such a cell goes out behind one apostrophe, which every
// spreadsheet shows as text and reading the file again removes.
bool startsLikeFormula(QStringView text)
{
    while (text.startsWith(QLatin1Char('\'')))
        text = text.sliced(1);
    return !text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front());
}

// The apostrophes before a formula character are kept one deeper than the text has them, so that
// reading removes exactly the one that was added and a text that began with apostrophes comes back.
QString spreadsheetCell(const QString& text)
{
    return startsLikeFormula(text) ? QLatin1Char('\'') + text : text;
}

QString importedCell(QString text)
{
    if (text.startsWith(QLatin1Char('\'')) && startsLikeFormula(text))
        text.remove(0, 1);
    return text;
}

QByteArray csvField(const QString& text)
{
    QByteArray field = spreadsheetCell(text).toUtf8();
    const bool quoted = field.contains(',') || field.contains('"') || field.contains('\r') || field.contains('\n')
        || field.startsWith(' ') || field.endsWith(' ') || field.startsWith('\t') || field.endsWith('\t');
    if (!quoted)
        return field;
    return '"' + field.replace('"', "\"\"") + '"';
}

QByteArray csvRecord(const QList<QString>& texts)
{
    QByteArray record;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0)
            record += ',';
        record += csvField(texts[i]);
    }
    return record + "\r\n";
}

struct Record
{
    QList<QByteArray> fields;
    bool bad = false; //!< a quote where none may stand, or one that never closes
    qsizetype unclosedQuote = -1; //!< where a quote that never closes stands in the text
};

// Splits CSV text into records one at a time.
class RecordReader
{
public:
    explicit RecordReader(QByteArrayView text)
        : m_text(text)
    {
    }

    bool atEnd() const { return m_at >= m_text.size(); }

    Record next()
    {
        Record record;
        QByteArray field;
        while (true) {
            const bool quoted = !atEnd() && m_text[m_at] == '"';
            const qsizetype quoteAt = m_at;
            if (quoted && !readQuoted(field)) {
                record.bad = true;
                record.unclosedQuote = quoteAt;
            }
            while (!atEnd() && m_text[m_at] != ',' && m_text[m_at] != '\n' && m_text[m_at] != '\r') {
                const char c = m_text[m_at++];
                // Text after a closing quote, or a quote inside an unquoted field.
                if (quoted || c == '"')
                    record.bad = true;
                field += c;
            }
            record.fields.append(field);
            field.clear();
            if (atEnd())
                return record;
            const char separator = m_text[m_at++];
            if (separator == ',')
                continue;
            if (separator == '\r' && !atEnd() && m_text[m_at] == '\n')
                ++m_at;
            return record;
        }
    }

    // The line, counted from 1, that holds the text's byte at `at`.
    int lineAt(qsizetype at) const
    {
        const QByteArrayView before = m_text.first(at);
        qsizetype breaks = before.count('\n');
        // A CR alone ends a line too; one before LF is the same line end.
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (before[i] == '\r' && m_text[i + 1] != '\n')
                ++breaks;
        }
        return int(std::min<qsizetype>(breaks + 1, std::numeric_limits<int>::max()));
    }

private:
    // Reads "...", with "" standing for one quote; false when the text ends inside it.
    bool readQuoted(QByteArray& field)
    {
        ++m_at;
        while (!atEnd()) {
            const char c = m_text[m_at++];
            if (c != '"') {
                field += c;
                continue;
            }
            if (atEnd() || m_text[m_at] != '"')
                return true;
            field += '"';
            ++m_at;
        }
        return false;
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
};

std::optional<QString> utf8Text(const QByteArray& bytes)
{
    // Stateless: a sequence cut short at the end is an error, not held back for more. A text may begin
    // with U+FEFF: only the file's first one is a byte order mark.
    QStringDecoder decoder(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool isHeader(const Record& record)
{
    if (record.bad || record.fields.size() != qsizetype(kOccasionColumns.size()))
        return false;
    for (qsizetype i = 0; i < record.fields.size(); ++i) {
        const QString name = QString::fromUtf8(record.fields[i]).trimmed();
        if (name.compare(columnName(kOccasionColumns[size_t(i)]), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

} // namespace

QByteArray csvText(const QList<OccasionRecord>& rows)
{
    QList<QString> names;
    for (const OccasionColumn column : kOccasionColumns)
        names.append(columnName(column));
    QByteArray text = csvRecord(names);
    for (const OccasionRecord& row : rows) {
        QList<QString> texts;
        for (const OccasionColumn column : kOccasionColumns)
            texts.append(row.text(column));
        text += csvRecord(texts);
    }
    return text;
}

CsvImport readCsv(QByteArrayView file)
{
    CsvImport result;
    if (file.startsWith("\xEF\xBB\xBF"))
        file = file.sliced(3);
    RecordReader reader(file);
    if (reader.atEnd() || !isHeader(reader.next()))
        return result;
    result.hasHeader = true;
    while (!reader.atEnd()) {
        const Record record = reader.next();
        if (record.unclosedQuote >= 0)
            result.unclosedQuoteLine = reader.lineAt(record.unclosedQuote);
        if (!record.bad && std::all_of(record.fields.begin(), record.fields.end(), [](const QByteArray& field) {
                return field.trimmed().isEmpty();
            })) {
            ++result.skipped.blank;
            continue;
        }
        OccasionRecord row;
        bool bad = record.bad || record.fields.size() != qsizetype(kOccasionColumns.size());
        for (qsizetype i = 0; i < record.fields.size() && !bad; ++i) {
            const auto text = utf8Text(record.fields[i]);
            bad = !text;
            row.text(kOccasionColumns[size_t(i)]) = importedCell(text.value_or(QString()));
        }
        if (bad)
            ++result.skipped.unreadable;
        else
            result.rows.append(row);
    }
    return result;
}
