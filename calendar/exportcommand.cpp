/*
 * Writes the open occasion list to a file in a chosen exchange format and reports the outcome. Any
 * pending edit is stored first, so the rows read back from the list's file include it. Then the
 * user picks a path, the format's writer turns the rows into bytes, and the bytes are saved. One
 * message tells how many occasions were written and how many were left out, and why.
 */
#include "interchangecommands.h"
#include "occasionsettings.h"

#include "countedmessage.h"
#include "exchangeformats.h"
#include "occasionbatch.h"
#include "recordsource.h"
#include "savefile.h"
#include "translations.h"

#include <QFileInfo>

namespace {

constexpr CountedMessage kWritten { "Export", QT_TRANSLATE_NOOP("Export", "1 occasion was written to %1."),
    QT_TRANSLATE_N_NOOP("Export", "%n occasions were written to %1.") };
constexpr CountedMessage kNoRealDate { "Export",
    QT_TRANSLATE_NOOP("Export", "1 occasion has no real date and was left out."),
    QT_TRANSLATE_N_NOOP("Export", "%n occasions have no real date and were left out.") };
constexpr CountedMessage kBeyondRange { "Export",
    QT_TRANSLATE_NOOP("Export", "1 occasion lies too far ahead for this kind of file and was left out."),
    QT_TRANSLATE_N_NOOP("Export", "%n occasions lie too far ahead for this kind of file and were left out.") };

} // namespace

void exportOccasions(RecordSource& source, Services& services, const ExchangeFormat& format)
{
    // Only a format with a writer can export: it is called below without a check.
    Q_ASSERT(format.write);
    // What was typed goes out with the rest.
    if (source.isOpen() && source.hasPendingEdit())
        source.Update();
    const QString list = source.DatabaseName();
    const QList<OccasionRecord> rows = readOccasions(list);

    FileSaveRequest request;
    // The suggested name sits beside the list: with the list at /data/Zuduza.mdb and suffix ics,
    // it is /data/Zuduza.ics.
    request.fileName = QFileInfo(list).absolutePath() + QStringLiteral("/Zuduza.") + format.suffix;
    request.filter = shownText(format.filter);
    request.defaultSuffix = format.suffix;
    const std::optional<QString> path = services.files.saveFile(request);
    // Cancelled: nothing is written and nothing is told.
    if (!path)
        return;

    // The writer counts what it wrote and what it skipped; the skipped counts feed the extra lines
    // below.
    const FormatWriting file = format.write(rows, OccasionSettings::feb29Rule(), services.clock.now());

    MessageRequest message;
    QString error;
    if (!saveFile(*path, file.bytes, &error)) {
        message.text =
            //: %1 the file's path; %2 why
            Translations::text("Export", QT_TRANSLATE_NOOP("Export", "%1 could not be written: %2")).arg(*path, error);
        message.icon = MessageIcon::Critical;
        services.dialogs.message(message);
        return;
    }
    // For example, 5 written and 2 without a real date give two lines; a count of zero adds no
    // line.
    message.text = kWritten.text(file.written).arg(*path);
    if (file.skipped.noRealDate > 0)
        message.text += QLatin1Char('\n') + kNoRealDate.text(file.skipped.noRealDate);
    if (file.skipped.beyondRange > 0)
        message.text += QLatin1Char('\n') + kBeyondRange.text(file.skipped.beyondRange);
    message.icon = MessageIcon::Information;
    services.dialogs.message(message);
}
