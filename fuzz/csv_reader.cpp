// Any bytes as a spreadsheet file: what the reader takes, the writer writes back to the same rows.
#include "check.h"
#include "csvtable.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CsvImport read = readCsv(QByteArrayView(data, qsizetype(size)));
    FUZZ_CHECK(read.skipped.unreadable >= 0);
    if (!read.hasHeader) {
        FUZZ_CHECK(read.rows.isEmpty() && read.skipped.unreadable == 0);
        return 0;
    }
    const CsvImport again = readCsv(csvText(read.rows));
    FUZZ_CHECK(again.hasHeader && again.skipped.unreadable == 0);
    FUZZ_CHECK(again.rows == read.rows);
    return 0;
}
