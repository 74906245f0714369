// Any bytes as a contacts file: the reader never fails, and every row it offers is one the list can
// take, with a name, one of the two occasions and a date that reads.
#include "check.h"
#include "duplicates.h"
#include "occasiondate.h"
#include "vcardreader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const VCardImport read = readVCards(QByteArrayView(data, qsizetype(size)));
    FUZZ_CHECK(read.cards >= 0 && read.skipped.unreadable >= 0);
    for (const OccasionRecord& row : read.rows) {
        FUZZ_CHECK(!row.name.isEmpty());
        FUZZ_CHECK(row.occasion == "Birthday" || row.occasion == "Wedding Anniversary");
        FUZZ_CHECK(readOccasionDate(row).has_value());
        FUZZ_CHECK(row.zuduzaIn.isEmpty());
    }
    // Each offered row is already in a list that holds them all.
    const QList<bool> duplicates = markDuplicates(read.rows, read.rows);
    FUZZ_CHECK(std::all_of(duplicates.begin(), duplicates.end(), [](bool duplicate) { return duplicate; }));
    return 0;
}
