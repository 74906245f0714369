#pragma once

#include <QString>

// A message that counts things, as two texts: the one-item text on its own, and the text for every
// other count with %n for the number. With no translation loaded Qt fills %n without choosing a plural
// form ("1 occasions"), so one item gets a message of its own; a translation gives the %n text all of
// its language's plural forms. Mark both texts for lupdate where they are written:
//     constexpr CountedMessage kWritten { "Export", QT_TRANSLATE_NOOP("Export", "1 occasion was written to %1."),
//         QT_TRANSLATE_N_NOOP("Export", "%n occasions were written to %1.") };
// Any other placeholders (%1, %2, …) are the same in both texts, filled by the caller with arg().
struct CountedMessage
{
    const char* context = nullptr; //!< the translation context both texts are marked in
    const char* one = nullptr; //!< "1 occasion was written to %1."
    const char* many = nullptr; //!< "%n occasions were written to %1."

    // The text for `count`, translated, with the number filled in.
    QString text(int count) const;
};
