#pragma once

#include "importpreview.h"
#include "services.h"

class RecordSource;
struct ExchangeFormat;

// Occasions in from other programs' files and out to them, in any format of the exchange table. Each
// command works on the list that `source` has open, writes the pending edit first so that what is
// shown is what moves, and throws what it does not report itself (StoreError and the like).

// Reads the file the person picks with the format's reader, previews what it would add (leaving out
// rows the list already has) and, once confirmed, adds all of it in one transaction. The record
// source is refreshed afterwards.
void importOccasions(RecordSource& source, Services& services, IImportPreview& preview, const ExchangeFormat& format);

// Writes the whole list with the format's writer to the file the person picks, through a temporary
// file, and says what it wrote.
void exportOccasions(RecordSource& source, Services& services, const ExchangeFormat& format);
