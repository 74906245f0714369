// Any bytes as a CalDAV server's answer, read as a listing of the collection, as the answer about one
// resource and as an error body: the reading never fails, and the URL the client makes for each item a
// listing names lies directly in the collection.
#include "check.h"
#include "davreader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QUrl collection(QStringLiteral("https://example.org/dav/calendars/alice/zuduza/"));
    const QString collectionPath = collection.path(QUrl::FullyDecoded);

    const DavReader::Listing listing = DavReader::readListing(body, collection);
    FUZZ_CHECK(listing.readable == listing.error.isEmpty());
    for (const ICalendarServer::Item& item : listing.items) {
        FUZZ_CHECK(!item.name.isEmpty() && !item.name.contains(QLatin1Char('/')));
        // No ETag that would break the header it is sent back in.
        for (const char c : item.etag)
            FUZZ_CHECK(uchar(c) >= 0x20 && c != 0x7f);
        // The item's own URL, made as the client makes it, is the collection's and the name's.
        const QUrl itemUrl = collection.resolved(QUrl(QString::fromLatin1(QUrl::toPercentEncoding(item.name))));
        FUZZ_CHECK(itemUrl.path(QUrl::FullyDecoded) == collectionPath + item.name);
    }

    const DavReader::Resource resource = DavReader::readResource(body);
    FUZZ_CHECK(resource.home == resource.home.trimmed() && resource.principal == resource.principal.trimmed());
    DavReader::namesElement(body, QStringLiteral("valid-sync-token"));
    DavReader::statusCode(QString::fromUtf8(body));
    return 0;
}
