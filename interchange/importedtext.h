#pragma once

#include "exchangeformats.h"

#include <QString>
#include <QStringView>

// The longest text an imported field may hold; an item with a longer one is left out whole.
constexpr qsizetype kLongestImportedText = 255;

// The text without what no typed text can hold: C0 and C1 control characters and the bidi embedding,
// override and isolate characters (U+202A to U+202E, U+2066 to U+2069). A line break or tab becomes
// one blank, so that words on either side stay apart.
QString withoutControls(QStringView text);

// Cleans every text that a reader offers, for both formats alike, and leaves out each item (a card, a
// row) that has a text longer than kLongestImportedText after cleaning, counting it in `skipped.tooLong`.
void cleanImportedRows(FormatReading& reading);
