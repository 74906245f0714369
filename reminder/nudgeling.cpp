#include "nudgeling.h"

#include "clock.h"
#include "dialogs.h"
#include "occasionpaths.h"

#include <QCloseEvent>
#include <QLocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {
const QString kReminderTitle = QStringLiteral("I remembered");
}

std::optional<qint16> readRemindIn(const QString& text)
{
    // The user's own number format first, then the plain C form that the spinner writes.
    bool ok = false;
    double value = QLocale::system().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double whole = std::nearbyint(value); // the default rounding mode: a half to the even number
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(whole);
}

Nudgeling::Nudgeling(IClock& clock, IDialogs& dialogs, QWidget* parent)
    : QWidget(parent)
    , m_clock(clock)
    , m_dialogs(dialogs)
    , Data1(OpenMode::ReadOnly)
{
    setObjectName(QStringLiteral("Nudgeling"));
}

Nudgeling::~Nudgeling() = default;

Nudgeling::Result Nudgeling::load()
{
    Data1.setDatabaseName(OccasionPaths::currentDirectoryPath());
    try {
        Data1.Refresh();
        while (!Data1.isEOF()) {
            lookAtCurrentRow();
            Data1.MoveNext();
        }
    } catch (const StoreError& error) {
        // Nothing can be walked once the list cannot be read: say so, and end without a reminder.
        reportFailure(error);
        close();
        return Result::Failed;
    }
    close();
    return Result::Finished;
}

void Nudgeling::lookAtCurrentRow()
{
    m_row = Data1.record();
    // An unreadable count reminds on the day itself only, rather than reusing another row's count.
    m_remindIn = readRemindIn(m_row.zuduzaIn).value_or(0);
    m_next = ComputeNextOccurrence(m_row.month, m_row.day, m_row.year, m_clock.today(), &m_texts);
    // A row whose date is no real date has no next occurrence, so it shows nothing.
    if (!m_next || m_remindIn < m_next->daysUntil)
        return;
    MessageRequest message;
    message.text = m_next->daysUntil == 0 ? todaySentence(m_row) : inDaysSentence(m_row, *m_next);
    message.title = kReminderTitle;
    message.buttons = MessageButtons::Ok;
    message.icon = MessageIcon::None;
    m_dialogs.message(message);
}

void Nudgeling::reportFailure(const StoreError& error)
{
    std::fprintf(stderr, "Nudgeling: %s\n", qUtf8Printable(error.description()));
    std::fflush(stderr);
    MessageRequest message;
    message.text = error.description();
    message.icon = MessageIcon::Critical;
    m_dialogs.message(message);
}

void Nudgeling::closeEvent(QCloseEvent* event)
{
    CloseAllDatabaseObjects();
    event->accept();
}
