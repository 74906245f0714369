#include "nextoccurrence.h"

#include "occasiondate.h"
#include "translations.h"

#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <type_traits>

namespace {

struct MonthDay
{
    int month = 0;
    int day = 0;
};

// The day the occasion falls on in `year`; invalid when the month has no such day.
QDate observedIn(const MonthDay& date, int year, Feb29Rule feb29)
{
    const QDate exact(year, date.month, date.day);
    if (exact.isValid() || date.month != 2 || date.day != 29)
        return exact;
    switch (feb29) {
    case Feb29Rule::ObservedOnFeb28:
        return QDate(year, 2, 28);
    case Feb29Rule::ObservedOnMar1:
        return QDate(year, 3, 1);
    }
    return exact;
}

// How far ahead each month and day lies from one given day: a pass over many rows asks the same few
// hundred questions, so they are answered once per day and rule.
struct Ahead
{
    int daysUntil = -1; //!< to this year's date if still ahead or today, else to next year's; -1: no such day
    bool nextYear = false;
};

struct YearAhead
{
    qint64 julianDay = std::numeric_limits<qint64>::min();
    Feb29Rule feb29 = Feb29Rule::ObservedOnFeb28;
    bool valid = false; //!< the current year is one that a date text can name
    int year = 0;
    std::array<std::array<Ahead, 32>, 13> days {}; //!< [month][day]
};

const YearAhead& yearAhead(const QDate& today, Feb29Rule feb29)
{
    // Two days at once: Nudgeling asks about today and about the first day it missed, row after row.
    static thread_local std::array<YearAhead, 2> tables;
    static thread_local size_t lastUsed = 0;
    for (size_t i = 0; i < tables.size(); ++i) {
        if (tables[i].julianDay == today.toJulianDay() && tables[i].feb29 == feb29) {
            lastUsed = i;
            return tables[i];
        }
    }
    lastUsed = 1 - lastUsed;
    YearAhead& table = tables[lastUsed];
    table.julianDay = today.toJulianDay();
    table.feb29 = feb29;
    table.year = today.year();
    table.valid = today.isValid() && table.year >= 1000 && table.year <= 9999;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            Ahead& entry = table.days[size_t(month)][size_t(day)];
            entry = Ahead();
            const QDate thisYear = observedIn(MonthDay { month, day }, table.year, feb29);
            if (!table.valid || !thisYear.isValid())
                continue;
            entry.daysUntil = int(today.daysTo(thisYear));
            if (entry.daysUntil < 0) {
                // Passed this year: the same day next year, counted in true calendar days.
                entry.nextYear = true;
                entry.daysUntil = int(today.daysTo(observedIn(MonthDay { month, day }, table.year + 1, feb29)));
            }
        }
    }
    return table;
}

// An int's decimal text, as QString::number writes it, without an allocation of its own.
class DecimalText
{
public:
    explicit DecimalText(int value)
        : m_size(size_t(std::to_chars(m_digits.data(), m_digits.data() + m_digits.size(), value).ptr - m_digits.data()))
    {
    }
    QLatin1String text() const { return QLatin1String(m_digits.data(), qsizetype(m_size)); }

private:
    std::array<char, 12> m_digits {};
    size_t m_size;
};

} // namespace

std::optional<NextOccurrence> nextOccurrence(const OccasionDate& date, const QDate& today, Feb29Rule feb29)
{
    const YearAhead& ahead = yearAhead(today, feb29);
    const Ahead& next = ahead.days[size_t(date.month)][size_t(date.day)];
    if (!ahead.valid || next.daysUntil < 0)
        return std::nullopt;
    NextOccurrence result;
    result.daysUntil = next.daysUntil;
    // The ordinal gains one when this year's date has passed and the next one is next year's.
    if (date.year)
        result.ordinal = ahead.year - *date.year + (next.nextYear ? 1 : 0);
    return result;
}

std::optional<NextOccurrence> ComputeNextOccurrenceUtf8(
    std::string_view month, std::string_view day, std::string_view year, const QDate& today, Feb29Rule feb29)
{
    const auto date = readOccasionDateUtf8(month, day, year);
    if (!date)
        return std::nullopt;
    return nextOccurrence(*date, today, feb29);
}

std::optional<NextOccurrence> ComputeNextOccurrence(const QString& month,
    const QString& day,
    const QString& year,
    const QDate& today,
    OccurrenceTexts* texts,
    Feb29Rule feb29)
{
    if (texts) {
        texts->currentYear = QString::number(today.year());
        texts->occasionDate = month + QLatin1Char('/') + day + QLatin1Char('/') + year;
        texts->thisYearsDate = month + QLatin1String(" / ") + day + QLatin1Char('/') + texts->currentYear;
    }
    const QByteArray monthUtf8 = month.toUtf8();
    const QByteArray dayUtf8 = day.toUtf8();
    const QByteArray yearUtf8 = year.toUtf8();
    return ComputeNextOccurrenceUtf8(std::string_view(monthUtf8.constData(), size_t(monthUtf8.size())),
        std::string_view(dayUtf8.constData(), size_t(dayUtf8.size())),
        std::string_view(yearUtf8.constData(), size_t(yearUtf8.size())), today, feb29);
}

namespace {

constexpr const char* kContext = "Reminder";
//: %1 the person's name, %2 the occasion as typed ("Birthday"); %n the days until it
constexpr const char* kInDays = QT_TRANSLATE_N_NOOP("Reminder", "%1's %2 in %n Days");
//: %1 the person's name, %2 which anniversary it is (a bare number), %3 the occasion as typed ("Birthday"); %n
//: the days until it
constexpr const char* kInDaysWithOrdinal = QT_TRANSLATE_N_NOOP("Reminder", "%1's %2 %3 in %n Days");
//: %1 the person's name, %2 the occasion as typed ("Birthday")
constexpr const char* kToday = QT_TRANSLATE_NOOP("Reminder", "%1's %2 is Today!");
//: %1 the person's name, %2 the occasion as typed ("Birthday"); %n the days since it
constexpr const char* kPast = QT_TRANSLATE_N_NOOP("Reminder", "%1's %2 was %n Days ago");
//: %1 the person's name, %2 which anniversary it was ("55th"), %3 the occasion as typed ("Birthday"); %n the
//: days since it
constexpr const char* kPastWithOrdinal = QT_TRANSLATE_N_NOOP("Reminder", "%1's %2 %3 was %n Days ago");
// The ordinals of the past sentences, by their English ending: 1st, 2nd, 3rd, 4th, but 11th, 12th, 13th.
constexpr std::array<const char*, 4> kOrdinals = {
    //: an anniversary's number %1 as an ordinal ending in 1 (but not 11): 1st, 21st
    QT_TRANSLATE_NOOP("Reminder", "%1st"),
    //: an anniversary's number %1 as an ordinal ending in 2 (but not 12): 2nd, 22nd
    QT_TRANSLATE_NOOP("Reminder", "%1nd"),
    //: an anniversary's number %1 as an ordinal ending in 3 (but not 13): 3rd, 23rd
    QT_TRANSLATE_NOOP("Reminder", "%1rd"),
    //: an anniversary's number %1 as any other ordinal: 4th, 11th, 12th, 13th
    QT_TRANSLATE_NOOP("Reminder", "%1th"),
};

// Which of kOrdinals words an ordinal; none for 0 and below, which stand bare.
std::optional<size_t> ordinalForm(int ordinal)
{
    if (ordinal <= 0)
        return std::nullopt;
    const int lastTwo = ordinal % 100;
    if (lastTwo >= 11 && lastTwo <= 13)
        return 3;
    const int last = ordinal % 10;
    return last >= 1 && last <= 3 ? size_t(last - 1) : 3;
}

} // namespace

QString inDaysSentence(const OccasionRecord& record, const NextOccurrence& next)
{
    // One pass of arg(): a name that holds "%2" stays as typed.
    if (next.ordinal) {
        return Translations::text(kContext, kInDaysWithOrdinal, nullptr, next.daysUntil)
            .arg(record.name, QString::number(*next.ordinal), record.occasion);
    }
    return Translations::text(kContext, kInDays, nullptr, next.daysUntil).arg(record.name, record.occasion);
}

QString todaySentence(const OccasionRecord& record)
{
    return Translations::text(kContext, kToday).arg(record.name, record.occasion);
}

SentenceWording::SentenceWording(const QString& text)
{
    qsizetype literalFrom = 0;
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != QLatin1Char('%') || text[at + 1] < QLatin1Char('1') || text[at + 1] > QLatin1Char('9'))
            continue;
        if (at > literalFrom)
            m_pieces.push_back({ text.mid(literalFrom, at - literalFrom), 0 });
        m_pieces.push_back({ QString(), text[at + 1].unicode() - '0' });
        literalFrom = at + 2;
        ++at;
    }
    if (literalFrom < text.size())
        m_pieces.push_back({ text.mid(literalFrom), 0 });
}

PastSentences::PastSentences()
{
    for (size_t form = 0; form < kOrdinals.size(); ++form)
        m_ordinals[form] = SentenceWording(Translations::text(kContext, kOrdinals[form]));
}

const SentenceWording& PastSentences::wording(bool withOrdinal, int daysAgo)
{
    auto& forms = withOrdinal ? m_withOrdinal : m_bare;
    // The count changes the wording (one day, two days, …): one lookup for each count the pass meets.
    const auto found = forms.find(daysAgo);
    if (found != forms.end())
        return found->second;
    const QString text = Translations::text(kContext, withOrdinal ? kPastWithOrdinal : kPast, nullptr, daysAgo);
    return forms.emplace(daysAgo, SentenceWording(text)).first->second;
}

namespace {

// Appends with += only: a whole expression converted to a QString keeps the UTF-8 texts' byte counts as
// its length, while += trims to the units written.
template <typename Text> void appendText(QString& text, const Text& part)
{
    if constexpr (std::is_same_v<Text, QByteArrayView>)
        text += part % QLatin1String();
    else
        text += part;
}

} // namespace

template <typename Text>
void PastSentences::appendPast(
    QString& text, const Text& name, const Text& occasion, const std::optional<int>& ordinal, int daysAgo)
{
    // The numbers are written in place: the missed-occasions list makes thousands of these at once.
    const std::optional<size_t> ordinalWording = ordinal ? ordinalForm(*ordinal) : std::nullopt;
    const auto appendOrdinal = [&] {
        const DecimalText digits(*ordinal);
        if (!ordinalWording) {
            text += digits.text();
            return;
        }
        for (const SentenceWording::Piece& piece : m_ordinals[*ordinalWording].pieces()) {
            if (piece.placeholder == 0)
                text += piece.literal;
            else
                text += digits.text();
        }
    };
    const SentenceWording& sentence = wording(ordinal.has_value(), daysAgo);
    for (const SentenceWording::Piece& piece : sentence.pieces()) {
        switch (piece.placeholder) {
        case 0:
            text += piece.literal;
            break;
        case 1:
            appendText(text, name);
            break;
        case 2:
            if (ordinal)
                appendOrdinal();
            else
                appendText(text, occasion);
            break;
        case 3:
            if (ordinal)
                appendText(text, occasion);
            break;
        default:
            break;
        }
    }
}

QString PastSentences::sentence(const OccasionRecord& record, const std::optional<int>& ordinal, int daysAgo)
{
    QString text;
    appendPast(text, record.name, record.occasion, ordinal, daysAgo);
    return text;
}

void PastSentences::append(
    QString& text, std::string_view name, std::string_view occasion, const std::optional<int>& ordinal, int daysAgo)
{
    appendPast(text, QByteArrayView(name.data(), qsizetype(name.size())),
        QByteArrayView(occasion.data(), qsizetype(occasion.size())), ordinal, daysAgo);
}

QString pastSentence(const OccasionRecord& record, const std::optional<int>& ordinal, int daysAgo)
{
    PastSentences sentences;
    return sentences.sentence(record, ordinal, daysAgo);
}

void appendPastSentence(
    QString& text, std::string_view name, std::string_view occasion, const std::optional<int>& ordinal, int daysAgo)
{
    PastSentences sentences;
    sentences.append(text, name, occasion, ordinal, daysAgo);
}
