#pragma once

// What a reader or a writer leaves out, by reason, in whole items (a card, a record, an occasion): one
// shape for every format, so that the import and export commands tell each reason the same way. A reader
// counts what it cannot read and what holds nothing, the import's cleaning what is too long to keep, and a
// writer what has no real date and what the format cannot hold.
struct SkippedItems
{
    int unreadable = 0; //!< could not be read: a card cut short or with a broken line or date; a record
                        //!< without six fields, with a stray or unclosed quote, or not in UTF-8
    int blank = 0; //!< passed over because every field is empty or blank
    int tooLong = 0; //!< a text too long to keep (see cleanImportedRows)
    int noRealDate = 0; //!< Month, Day and Year make no date
    int beyondRange = 0; //!< a year the format cannot hold
};
