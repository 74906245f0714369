#include "frmcountdown.h"

#include "alarmicons.h"

#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// A plain top-level widget reads as a "filler" to a screen reader, which then does not announce it; its name
// is its title.
QAccessibleInterface* accessibleAsDialog(const QString& className, QObject* object)
{
    if (object && object->isWidgetType() && className == QLatin1String(frmCountdown::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    return nullptr;
}

QDateTime clockFace(const QDateTime& time)
{
    return QDateTime(time.date(), time.time(), Qt::UTC);
}

} // namespace

frmCountdown::frmCountdown(const QDateTime& now, qint64 monotonicMs)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_start(clockFace(now))
    , m_startMonotonicMs(monotonicMs)
{
    static const bool readAsDialog = [] {
        QAccessible::installFactory(accessibleAsDialog);
        return true;
    }();
    Q_UNUSED(readAsDialog)
    setObjectName(QStringLiteral("frmCountdown"));
    setWindowTitle(tr("Shut Down Computer"));
    setWindowIcon(AlarmIcons::windowIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    wireEvents();
    showSecondsLeft(kSeconds);
    // Return or Space in a hurry keeps the computer on.
    cmdCancel->setFocus();
}

void frmCountdown::buildControls()
{
    lblCountdown = new QLabel(this);
    lblCountdown->setObjectName(QStringLiteral("lblCountdown"));
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setDefault(true);
    cmdPostpone = new QPushButton(tr("&Postpone %n Minutes", nullptr, kPostponeMinutes), this);
    cmdPostpone->setObjectName(QStringLiteral("cmdPostpone"));
    cmdShutDown = new QPushButton(tr("Shut &Down Now"), this);
    cmdShutDown->setObjectName(QStringLiteral("cmdShutDown"));

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : { cmdCancel, cmdPostpone, cmdShutDown })
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblCountdown);
    layout->addLayout(buttons);
}

void frmCountdown::wireEvents()
{
    connect(cmdCancel, &QPushButton::clicked, this, &frmCountdown::cmdCancelClicked);
    connect(cmdPostpone, &QPushButton::clicked, this, &frmCountdown::cmdPostponeClicked);
    connect(cmdShutDown, &QPushButton::clicked, this, &frmCountdown::cmdShutDownClicked);
}

void frmCountdown::cmdCancelClicked()
{
    decide(Outcome::Cancel);
}

void frmCountdown::cmdPostponeClicked()
{
    decide(Outcome::Postpone);
}

void frmCountdown::cmdShutDownClicked()
{
    decide(Outcome::ShutDownNow);
}

void frmCountdown::tick(const QDateTime& now, qint64 monotonicMs)
{
    if (m_decided)
        return;
    // The clock face says whether the end is long past (after a sleep, or a clock set forward); the
    // monotonic clock keeps the minute a minute when the clock is set back.
    const qint64 onFace = m_start.msecsTo(clockFace(now));
    if (onFace > (kSeconds + kLatestSeconds) * 1000LL) {
        decide(Outcome::Missed);
        return;
    }
    const qint64 passed = qMax(onFace, monotonicMs - m_startMonotonicMs);
    if (passed >= kSeconds * 1000LL) {
        decide(Outcome::TimeUp);
        return;
    }
    showSecondsLeft(int((kSeconds * 1000LL - passed + 999) / 1000));
}

void frmCountdown::showSecondsLeft(int seconds)
{
    if (seconds == m_secondsLeft && !lblCountdown->text().isEmpty())
        return;
    m_secondsLeft = seconds;
    // One second has a sentence of its own: untranslated, %n would say "1 seconds".
    lblCountdown->setText(seconds == 1 ? tr("The computer shuts down in 1 second.")
                                       : tr("The computer shuts down in %n seconds.", nullptr, seconds));
}

void frmCountdown::decide(Outcome outcome)
{
    if (m_decided)
        return;
    m_decided = true;
    // Off the screen before what follows, which may be a message window that waits for the person.
    close();
    emit decided(outcome);
}

void frmCountdown::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Closed by its title bar or Escape: nothing shuts down.
    if (!m_decided) {
        m_decided = true;
        emit decided(Outcome::Cancel);
    }
}

void frmCountdown::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}
