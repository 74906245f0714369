#include "interchangecommands.h"

#include "exchangeformats.h"
#include "occasionbatch.h"
#include "recordsource.h"
#include "savefile.h"
#include "suitesettings.h"

#include <QFileInfo>

void exportOccasions(RecordSource& source, Services& services, const ExchangeFormat& format)
{
    Q_ASSERT(format.write);
    // What was typed goes out with the rest.
    if (source.isOpen() && source.hasPendingEdit())
        source.Update();
    const QString list = source.DatabaseName();
    const QList<OccasionRecord> rows = readOccasions(list);

    FileSaveRequest request;
    request.fileName = QFileInfo(list).absolutePath() + QStringLiteral("/Zuduza.") + format.suffix;
    request.filter = format.filter;
    request.defaultSuffix = format.suffix;
    const std::optional<QString> path = services.files.saveFile(request);
    if (!path)
        return;

    const FormatWriting file = format.write(rows, SuiteSettings::feb29Rule(), services.clock.now());

    MessageRequest message;
    QString error;
    if (!saveFile(*path, file.bytes, &error)) {
        message.text = QStringLiteral("%1 could not be written: %2").arg(*path, error);
        message.icon = MessageIcon::Critical;
        services.dialogs.message(message);
        return;
    }
    message.text = (file.written == 1 ? QStringLiteral("1 occasion was written to %2.")
                                      : QStringLiteral("%1 occasions were written to %2."))
                       .arg(file.written)
                       .arg(*path);
    if (file.leftOut > 0) {
        message.text += QLatin1Char('\n')
            + (file.leftOut == 1
                    ? QStringLiteral("1 occasion has no real date and was left out.")
                    : QStringLiteral("%1 occasions have no real date and were left out.").arg(file.leftOut));
    }
    message.icon = MessageIcon::Information;
    services.dialogs.message(message);
}
