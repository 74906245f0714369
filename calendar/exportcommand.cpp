#include "interchangecommands.h"

#include "calendarexport.h"
#include "csvtable.h"
#include "occasionbatch.h"
#include "recordsource.h"
#include "savefile.h"
#include "suitesettings.h"

#include <QFileInfo>

void exportOccasions(RecordSource& source, Services& services, ExportKind kind)
{
    const bool calendar = kind == ExportKind::Calendar;
    // What was typed goes out with the rest.
    if (source.isOpen() && source.hasPendingEdit())
        source.Update();
    const QString list = source.DatabaseName();
    const QList<OccasionRecord> rows = readOccasions(list);

    FileSaveRequest request;
    const QString suffix = calendar ? QStringLiteral("ics") : QStringLiteral("csv");
    request.fileName = QFileInfo(list).absolutePath() + QStringLiteral("/Zuduza.") + suffix;
    request.filter
        = calendar ? QStringLiteral("Calendar (iCalendar)|*.ics|") : QStringLiteral("Spreadsheet (CSV)|*.csv|");
    request.defaultSuffix = suffix;
    const std::optional<QString> path = services.files.saveFile(request);
    if (!path)
        return;

    QByteArray text;
    int written = int(rows.size());
    int skipped = 0;
    if (calendar) {
        CalendarExport events = calendarText(rows, SuiteSettings::feb29Rule(), services.clock.now());
        text = std::move(events.text);
        written = events.events;
        skipped = events.skipped;
    } else {
        text = csvText(rows);
    }

    MessageRequest message;
    QString error;
    if (!saveFile(*path, text, &error)) {
        message.text = QStringLiteral("%1 could not be written: %2").arg(*path, error);
        message.icon = MessageIcon::Critical;
        services.dialogs.message(message);
        return;
    }
    message.text = (written == 1 ? QStringLiteral("1 occasion was written to %2.")
                                 : QStringLiteral("%1 occasions were written to %2."))
                       .arg(written)
                       .arg(*path);
    if (skipped > 0) {
        message.text += QLatin1Char('\n')
            + (skipped == 1 ? QStringLiteral("1 occasion has no real date and was left out.")
                            : QStringLiteral("%1 occasions have no real date and were left out.").arg(skipped));
    }
    message.icon = MessageIcon::Information;
    services.dialogs.message(message);
}
