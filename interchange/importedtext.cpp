/*
 * Strips control and bidirectional formatting characters from imported texts, turning line breaks
 * and tabs into spaces, then drops every item whose cleaned rows hold a text too long to keep.
 * Rows of one item must stand next to each other in the reading, since items are found as runs of
 * equal item numbers.
 */
#include "importedtext.h"

#include <algorithm>
#include <utility>

namespace {

bool isRemoved(char16_t c)
{
    // Removes the C0 controls, DEL, the C1 controls, and the bidirectional embedding, override and
    // isolate marks.
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

bool isBreak(char16_t c)
{
    return c == u'\n' || c == u'\r' || c == u'\t';
}

} // namespace

QString withoutControls(QStringView text)
{
    const auto removed = [](QChar c) { return isRemoved(c.unicode()); };
    if (std::none_of(text.begin(), text.end(), removed))
        return text.toString();
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!isRemoved(c)) {
            clean += text[i];
        } else if (isBreak(c)) {
            clean += QLatin1Char(' ');
            // CR LF is one line break.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        }
    }
    return clean;
}

void cleanImportedRows(FormatReading& reading)
{
    const qsizetype count = reading.rows.size();
    const auto itemOf
        = [&reading](qsizetype row) { return reading.itemOfRow.isEmpty() ? int(row) : reading.itemOfRow.at(row); };
    // Clean first, then mark every item that holds a text too long to keep.
    QList<bool> tooLong(count, false);
    for (qsizetype i = 0; i < count; ++i) {
        OccasionRecord& row = reading.rows[i];
        for (QString* text : { &row.name, &row.occasion, &row.month, &row.day, &row.year, &row.zuduzaIn }) {
            *text = withoutControls(*text);
            // Length is counted in UTF-16 units after cleaning, so removed controls do not count
            // against the limit.
            tooLong[i] = tooLong[i] || text->size() > kLongestImportedText;
        }
    }
    QList<OccasionRecord> kept;
    QList<int> keptItems;
    kept.reserve(count);
    qsizetype i = 0;
    while (i < count) {
        // The rows of one item stand together.
        qsizetype end = i + 1;
        while (end < count && itemOf(end) == itemOf(i))
            ++end;
        const bool leftOut = std::any_of(tooLong.begin() + i, tooLong.begin() + end, [](bool b) { return b; });
        // One long text drops the whole item, all of its rows, and counts the item once.
        if (leftOut) {
            ++reading.skipped.tooLong;
        } else {
            for (qsizetype r = i; r < end; ++r) {
                kept.append(std::move(reading.rows[r]));
                if (!reading.itemOfRow.isEmpty())
                    keptItems.append(reading.itemOfRow.at(r));
            }
        }
        i = end;
    }
    reading.rows = std::move(kept);
    // When no item list came in, keptItems stays empty, which keeps every row its own item.
    reading.itemOfRow = std::move(keptItems);
}
