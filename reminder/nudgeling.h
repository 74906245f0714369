#pragma once

#include "nextoccurrence.h"
#include "recordsource.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QObject>
#include <optional>
#include <string_view>

class IClock;
class IDialogs;

// `Zuduza in` as a 16-bit signed whole number, a fraction rounded half to even; nothing when the
// text is no number or lies outside that range.
std::optional<qint16> readRemindIn(const QString& text);
std::optional<qint16> readRemindIn(std::string_view utf8);

// The startup reminder's one window. It is never shown, so it is no widget: it holds the record
// source, its load step walks every occasion once and shows a message for each one that is due, and
// closing it closes every database object. Nothing of the GUI is needed unless a message is shown.
class Nudgeling final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Nudgeling)

public:
    enum class Result {
        Finished, //!< every row looked at, the window closed
        Failed, //!< the list could not be read; the failure was shown and written to stderr
    };

    Nudgeling(IClock& clock, IDialogs& dialogs, QObject* parent = nullptr);
    ~Nudgeling() override;

    Result load(); //!< the whole pass; the program ends when it returns
    void close(); //!< the unload step: closes every database object

private:
    void lookAtCurrentRow();
    QDate today();
    void reportFailure(const StoreError& error);

    IClock& m_clock;
    IDialogs& m_dialogs;
    RecordSource Data1;

    // Today's date for each row. Asking the system clock costs a time-zone check per call, so the
    // date is asked again only when it may have changed: after a message was up, or at midnight.
    static constexpr int kRowsPerClockLook = 64; //!< a few microseconds of rows
    QDate m_today;
    QDeadlineTimer m_todayUntil { 0 };
    int m_rowsBeforeClock = 0;

    // The working values of the row in hand: plain values, nothing here is a widget.
    qint16 m_remindIn = 0;
    std::optional<NextOccurrence> m_next;
};
