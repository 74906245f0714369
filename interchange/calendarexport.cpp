#include "calendarexport.h"

#include "occasiondate.h"
#include "remindin.h"

#include <QCryptographicHash>
#include <QDate>
#include <QSet>
#include <libical/ical.h>
#include <memory>

namespace {

// Occasions without a year start in a leap year, so that 29 February is a day of the first one.
constexpr int kYearlessStart = 2000;

// libical writes no date after this year (a null time stands in its place), and each event also
// needs the day after it.
constexpr int kLastYear = 3000;

struct ComponentDeleter
{
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// How an occasion on 29 February repeats in the years that lack one.
const char* yearlyRule(const OccasionDate& date, Feb29Rule rule)
{
    if (date.month != 2 || date.day != 29)
        return "FREQ=YEARLY";
    switch (rule) {
    case Feb29Rule::ObservedOnMar1:
        return "FREQ=YEARLY;BYYEARDAY=60"; // 29 February in a leap year, 1 March in the others
    case Feb29Rule::ObservedOnFeb28:
        break;
    }
    return "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1"; // the last day of February
}

QByteArray uidOf(const OccasionRecord& row, const OccasionDate& date)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& part :
        { row.name.trimmed(), row.occasion.trimmed(), QString::number(date.month), QString::number(date.day) }) {
        const QByteArray utf8 = part.toUtf8();
        hash.addData(QByteArray::number(utf8.size()) + ':' + utf8);
    }
    return hash.result().toHex().left(32) + "@zuduza";
}

icaltimetype dateOf(int year, int month, int day)
{
    icaltimetype time = icaltime_null_date();
    time.year = year;
    time.month = month;
    time.day = day;
    return time;
}

void addAlarm(icalcomponent* event, int days, const QByteArray& summary)
{
    icaltriggertype trigger {};
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_null_duration();
    trigger.duration.is_neg = 1;
    trigger.duration.days = static_cast<unsigned int>(days);
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    icalcomponent_add_property(alarm, icalproperty_new_description(summary.constData()));
    icalcomponent_add_component(event, alarm);
}

} // namespace

namespace {

// Each usable row as one event, in the list's order, with its UID still to be given; the rows left out
// are counted in `skipped`.
template <typename Use>
void forEachEvent(const QList<OccasionRecord>& rows, Feb29Rule rule, SkippedItems& skipped, Use use)
{
    for (const OccasionRecord& row : rows) {
        const auto date = readOccasionDate(row);
        if (!date) {
            ++skipped.noRealDate;
            continue;
        }
        const int year = date->year.value_or(kYearlessStart);
        if (year < 1 || QDate(year, date->month, date->day).addDays(1).year() > kLastYear) {
            ++skipped.beyondRange;
            continue;
        }
        const QByteArray summary = (row.name + QLatin1String("'s ") + row.occasion).toUtf8();
        const icaltimetype start = dateOf(year, date->month, date->day);
        Component event(icalcomponent_new_vevent());
        icalcomponent_add_property(event.get(), icalproperty_new_dtstart(start));
        icalcomponent_add_property(
            event.get(), icalproperty_new_dtend(icaltime_add(start, icaldurationtype_from_int(86400))));
        icalcomponent_add_property(
            event.get(), icalproperty_new_rrule(icalrecurrencetype_from_string(yearlyRule(*date, rule))));
        icalcomponent_add_property(event.get(), icalproperty_new_summary(summary.constData()));
        // A birthday does not make a person busy.
        icalcomponent_add_property(event.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        if (const auto days = readRemindIn(row.zuduzaIn); days && *days > 0)
            addAlarm(event.get(), *days, summary);
        use(row, *date, std::move(event));
    }
}

Component newCalendar()
{
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Zuduza//Brightdate//EN"));
    return calendar;
}

icaltimetype stampOf(const QDateTime& stamp)
{
    return icaltime_from_timet_with_zone(time_t(stamp.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
}

QByteArray textOf(icalcomponent* component)
{
    char* text = icalcomponent_as_ical_string_r(component);
    QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}

// Rows that give the same UID (a year typed twice, or the same row twice) still need UIDs of their own.
QByteArray unused(const QByteArray& uid, QSet<QByteArray>& taken)
{
    QByteArray free = uid;
    for (int n = 2; taken.contains(free); ++n)
        free = uid + '-' + QByteArray::number(n);
    taken.insert(free);
    return free;
}

} // namespace

CalendarExport calendarText(const QList<OccasionRecord>& rows, Feb29Rule rule, const QDateTime& stamp)
{
    CalendarExport result;
    const Component calendar = newCalendar();
    const icaltimetype stampTime = stampOf(stamp);
    QSet<QByteArray> uids;
    forEachEvent(rows, rule, result.skipped, [&](const OccasionRecord& row, const OccasionDate& date, Component event) {
        ++result.events;
        const QByteArray uid = unused(uidOf(row, date), uids);
        icalcomponent_add_property(event.get(), icalproperty_new_uid(uid.constData()));
        icalcomponent_add_property(event.get(), icalproperty_new_dtstamp(stampTime));
        icalcomponent_add_component(calendar.get(), event.release());
    });
    result.text = textOf(calendar.get());
    return result;
}

CalendarEvents calendarEvents(const QList<OccasionRecord>& rows, Feb29Rule rule, const QDateTime& stamp)
{
    CalendarEvents result;
    const icaltimetype stampTime = stampOf(stamp);
    QSet<QByteArray> names;
    forEachEvent(rows, rule, result.skipped, [&](const OccasionRecord&, const OccasionDate&, Component event) {
        // Named after what the event says, so that any change to it is another name.
        const QByteArray said = QCryptographicHash::hash(textOf(event.get()), QCryptographicHash::Sha256);
        const QByteArray name = unused(kEventPrefix + said.toHex().left(32), names);
        const QByteArray uid = name + "@zuduza";
        icalcomponent_add_property(event.get(), icalproperty_new_uid(uid.constData()));
        icalcomponent_add_property(event.get(), icalproperty_new_dtstamp(stampTime));
        const Component calendar = newCalendar();
        icalcomponent_add_component(calendar.get(), event.release());
        result.events.append({ name, textOf(calendar.get()) });
    });
    return result;
}
