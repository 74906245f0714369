#pragma once

#include "occasionrecord.h"
#include "skippeditems.h"

#include <QByteArrayView>
#include <QList>

// What a contacts file (vCard 2.1, 3.0 or 4.0) offers to add: one row per birthday and per wedding
// anniversary of each card.
struct VCardImport
{
    QList<OccasionRecord> rows; //!< Name, Occasion, Month, Day and Year (empty when not known); "Zuduza in" empty
    QList<int> cardOfRow; //!< for each row, the card it comes from, counted over the cards read
    int cards = 0; //!< cards read, with or without a date
    SkippedItems skipped; //!< unreadable: cards cut short, with a line that is not a property or a date that is none
};

// Reads the cards of a .vcf file as it lies on disk. Never fails as a whole: what cannot be read is
// counted in skipped.unreadable, and text outside the cards is passed over.
VCardImport readVCards(QByteArrayView file);
