#include "interchangecommands.h"

#include "countedmessage.h"
#include "duplicates.h"
#include "exchangeformats.h"
#include "importedtext.h"
#include "importfile.h"
#include "occasionbatch.h"
#include "recordsource.h"
#include "translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <utility>

namespace {

// Far above any address book; a larger file is not read into memory at all.
constexpr qint64 kLargestFile = qint64(64) * 1024 * 1024;
constexpr int kProposedZuduzaIn = 7;

void tell(Services& services, const QString& text, MessageIcon icon)
{
    MessageRequest message;
    message.text = text;
    message.icon = icon;
    services.dialogs.message(message);
}

constexpr CountedMessage kAlreadyListed { "Import",
    QT_TRANSLATE_NOOP("Import", "1 occasion is already in the list and is skipped."),
    QT_TRANSLATE_N_NOOP("Import", "%n occasions are already in the list and are skipped.") };

constexpr CountedMessage kBlank { "Import", QT_TRANSLATE_NOOP("Import", "1 blank row is passed over."),
    QT_TRANSLATE_N_NOOP("Import", "%n blank rows are passed over.") };

QString dateText(const OccasionRecord& row)
{
    QStringList parts { row.month.trimmed(), row.day.trimmed(), row.year.trimmed() };
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

// What is left out, in a line for the preview and the nothing-to-add message.
QString skippedText(const ExchangeFormat& format, int duplicates, const FormatReading& offer)
{
    QStringList parts;
    if (duplicates > 0)
        parts << kAlreadyListed.text(duplicates);
    if (offer.skipped.unreadable > 0)
        parts << format.unreadable.text(offer.skipped.unreadable);
    // Everything after such a quote is one unreadable record; the line tells where to look.
    if (offer.unclosedQuoteLine > 0) {
        parts << QCoreApplication::translate("Import", "The quote that begins on line %1 is never closed.")
                     .arg(offer.unclosedQuoteLine);
    }
    if (offer.skipped.tooLong > 0)
        parts << format.tooLong.text(offer.skipped.tooLong);
    if (offer.skipped.blank > 0)
        parts << kBlank.text(offer.skipped.blank);
    return parts.join(QLatin1Char('\n'));
}

} // namespace

void importOccasions(RecordSource& source, Services& services, IImportPreview& preview, const ExchangeFormat& format)
{
    Q_ASSERT(format.read);
    FileOpenRequest request;
    request.filter = shownText(format.filter);
    const std::optional<QString> path = services.files.openFile(request);
    if (!path)
        return;
    // Reading and checking run on a worker while the window shows how far they got; the file's bytes
    // are let go as soon as the reader is done with them.
    ImportFile file;
    std::optional<FormatReading> offer;
    const bool finished = preview.readWithProgress(*path, QFileInfo(*path).size(), [&](const ImportProgress& progress) {
        file = readImportFile(*path, kLargestFile, progress);
        if (file.outcome != ImportFile::Outcome::Read)
            return;
        offer = format.read(std::exchange(file.bytes, {}));
        if (!offer->refused)
            cleanImportedRows(*offer);
    });
    if (!finished || file.outcome == ImportFile::Outcome::Cancelled)
        return;
    if (file.outcome == ImportFile::Outcome::Refused) {
        tell(services, file.failure, MessageIcon::Critical);
        return;
    }
    if (offer->refused) {
        tell(services, shownText(format.refusal).arg(*path), MessageIcon::Critical);
        return;
    }

    // What was typed is in the list before the list is compared with the file.
    if (source.isOpen() && source.hasPendingEdit())
        source.Update();
    const QString list = source.DatabaseName();
    const QList<bool> duplicate = markDuplicates(offer->rows, readOccasions(list));
    QList<OccasionRecord> added;
    for (qsizetype i = 0; i < offer->rows.size(); ++i) {
        if (!duplicate.at(i))
            added << offer->rows.at(i);
    }
    const QString skipped = skippedText(format, int(offer->rows.size() - added.size()), *offer);
    if (added.isEmpty()) {
        QString text =
            //: %1 the file's path
            Translations::text("Import", QT_TRANSLATE_NOOP("Import", "%1 holds nothing to add.")).arg(*path);
        if (!skipped.isEmpty())
            text += QLatin1Char('\n') + skipped;
        tell(services, text, MessageIcon::Information);
        return;
    }

    ImportPreviewRequest shown;
    shown.title = shownText(format.importTitle);
    shown.file = *path;
    shown.skipped = skipped;
    shown.zuduzaIn = kProposedZuduzaIn;
    for (const OccasionRecord& row : added)
        shown.rows << ImportPreviewRow { row.name, row.occasion, dateText(row), row.zuduzaIn };
    const std::optional<int> zuduzaIn = preview.previewImport(shown);
    if (!zuduzaIn)
        return;
    for (OccasionRecord& row : added) {
        if (row.zuduzaIn.isEmpty())
            row.zuduzaIn = QString::number(*zuduzaIn);
    }
    addOccasions(list, added);
    source.Refresh();
}
