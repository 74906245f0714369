#pragma once

#include "nextoccurrence.h"
#include "recordsource.h"

#include <QObject>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IClock;
class IReminderChannel;
struct Reminder;

// The startup reminder's one window. It is never shown, so it is no widget: it holds the record
// source, its load step walks every occasion once and hands each one that is due to the reminder
// channel, and closing it closes every database object. Nothing of the GUI is needed unless the channel
// shows something.
//
// The walk is one read of the whole table that only picks out the rows due. Their reminders come after
// it, each row read again by its key just before its reminder, so no read of the list is under way while
// a reminder waits for the user, and a writing program can neither stall the pass nor be stalled by it.
//
// When the person has asked for missed occasions, a pass that comes two or more days after the last one
// (kept per list in the state folder) ends with one more delivery: the occasions of the days in between,
// picked out by the same walk. When reminders came first, the person may have changed the list while
// one was up, so those rows are read again after them, all of them in one statement.
//
// With a daily pass chosen, Nudgeling runs at login and at a set time each day: a reminder already shown
// that day (kept per list in the state folder) is not shown again. Only a delivery that reached a person
// counts as shown: a pass without a screen writes its reminders on the terminal and leaves them, and its
// missed occasions, to the next pass with one.
class Nudgeling final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Nudgeling)

public:
    enum class Result {
        Finished, //!< every row looked at, the window closed
        Failed, //!< the list could not be read (to its end); the failure was shown and written to stderr
    };

    Nudgeling(IClock& clock, IReminderChannel& channel, QObject* parent = nullptr);
    ~Nudgeling() override;

    Result load(); //!< the whole pass; the program ends when it returns
    void close(); //!< the unload step: closes every database object

    // The days since the last pass before today, 60 at the most.
    struct SkippedDays
    {
        QDate first;
        QDate last;
    };

private:
    void findDueRows();
    void remindOf(qint64 key);
    static void noteNotKept(const QString& error); //!< the record of shown reminders could not be kept
    bool remindOfMissed(); //!< false: there were some, and they reached nobody
    void readMissedAgain();
    void recordPass(const QDate& day);
    void reportFailure(const StoreError& error);

    IClock& m_clock;
    IReminderChannel& m_channel;
    RecordSource Data1;
    // The rows due, or due tomorrow: a reminder left up past midnight makes those due by their turn.
    std::vector<qint64> m_due;
    Feb29Rule m_feb29 = Feb29Rule::ObservedOnFeb28; //!< the person's choice, read once per pass
    bool m_oncePerDay = false; //!< a daily pass is chosen: each reminder once a day
    std::optional<SkippedDays> m_skipped; //!< none: missed occasions not wanted, or no day skipped
    // A row whose day fell on a skipped day. Its name and occasion are kept as read, one after the other,
    // in m_missedNames: a long gap over a large list finds thousands of rows, and an allocation for each
    // text would cost as much as the walk itself. Kept small for the same reason: every page of the list
    // is fresh memory to a program that runs once.
    struct MissedRow
    {
        qint64 key = 0;
        size_t namesAt = 0; //!< its name, then its occasion, which ends where the next row's name begins
        std::uint32_t nameSize = 0; //!< the engine keeps no text of 4 GB
        qint16 ordinal = 0; //!< years have four digits, so an ordinal stays within 10,000 either way
        bool hasOrdinal = false;
        std::uint8_t dayOffset = 0; //!< the skipped day it fell on, counted from the first
    };
    std::string_view missedNames(size_t row) const; //!< the row's name and occasion, one after the other
    void makeRoomForMissed();
    void noteMissed(
        qint64 key, qint64 dayOffset, std::optional<int> ordinal, std::string_view name, std::string_view occasion);
    std::vector<MissedRow> m_missed;
    std::string m_missedNames;
};
