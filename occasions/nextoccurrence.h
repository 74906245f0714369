#pragma once

#include "occasiondate.h"
#include "occasionrecord.h"

#include <QDate>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

struct NextOccurrence
{
    //! which anniversary comes next; 0 or negative for a year not yet reached; none without a year
    std::optional<int> ordinal;
    int daysUntil = 0; //!< calendar days from today, 0 meaning today
};

// The texts worked out on the way, which the windows keep in their scratch fields.
struct OccurrenceTexts
{
    QString currentYear; //!< "2025"
    QString occasionDate; //!< "Mar/14/1970"
    QString thisYearsDate; //!< "Mar / 14/2025"
};

// How an occasion on 29 February is kept in a year that has no 29 February, for the anniversary and
// the day count alike.
enum class Feb29Rule {
    ObservedOnFeb28, //!< falls on 28 February then: the last day of its own month (the default)
    ObservedOnMar1, //!< falls on 1 March then: the day after 28 February
};

// Fails (no value) when the occasion's date or this year's date is not a real date. An empty year
// means the year is not known: the day still counts, with no ordinal, and 29 February is a real date.
std::optional<NextOccurrence> ComputeNextOccurrence(const QString& month,
    const QString& day,
    const QString& year,
    const QDate& today,
    OccurrenceTexts* texts = nullptr,
    Feb29Rule feb29 = Feb29Rule::ObservedOnFeb28);

// The same for a date already read: a pass that asks about one row on two days reads its texts once.
std::optional<NextOccurrence> nextOccurrence(const OccasionDate& date, const QDate& today, Feb29Rule feb29);

// The same on UTF-8 texts as the store keeps them, without the working texts: for passes over many rows.
std::optional<NextOccurrence> ComputeNextOccurrenceUtf8(std::string_view month,
    std::string_view day,
    std::string_view year,
    const QDate& today,
    Feb29Rule feb29 = Feb29Rule::ObservedOnFeb28);

//! "Ann's 55 Birthday in 8 Days"; "Ann's Birthday in 8 Days" without an ordinal
QString inDaysSentence(const OccasionRecord& record, const NextOccurrence& next);
QString todaySentence(const OccasionRecord& record); //!< "Ann's Birthday is Today!"
// A translated sentence split at its placeholders (%1 … %9), so that filling it in needs no search.
class SentenceWording
{
public:
    struct Piece
    {
        QString literal;
        int placeholder = 0; //!< 1 for %1, …; 0 for a literal
    };
    SentenceWording() = default;
    explicit SentenceWording(const QString& text);
    const std::vector<Piece>& pieces() const { return m_pieces; }

private:
    std::vector<Piece> m_pieces;
};

// "Ann's 55th Birthday was 3 Days ago", for an occasion whose day has passed; "Ann's Birthday was 3 Days
// ago" without an ordinal. Like the in-days sentence it says "Days" for every number; an ordinal of 0 or
// below has no English ending and stands bare. One object words a whole pass: its wording is looked up
// once for each number of days, not for every occasion.
class PastSentences
{
public:
    PastSentences();
    QString sentence(const OccasionRecord& record, const std::optional<int>& ordinal, int daysAgo);
    // Appends the sentence to a text that holds many, for a name and occasion kept as the engine keeps
    // them (UTF-8): nothing is allocated once the text has room for it.
    void append(QString& text,
        std::string_view name,
        std::string_view occasion,
        const std::optional<int>& ordinal,
        int daysAgo);

private:
    const SentenceWording& wording(bool withOrdinal, int daysAgo);
    template <typename Text>
    void appendPast(
        QString& text, const Text& name, const Text& occasion, const std::optional<int>& ordinal, int daysAgo);

    std::array<SentenceWording, 4> m_ordinals;
    std::map<int, SentenceWording> m_bare;
    std::map<int, SentenceWording> m_withOrdinal;
};

// One past sentence on its own.
QString pastSentence(const OccasionRecord& record, const std::optional<int>& ordinal, int daysAgo);
void appendPastSentence(
    QString& text, std::string_view name, std::string_view occasion, const std::optional<int>& ordinal, int daysAgo);
// The most UTF-16 units an English past sentence adds to its name and occasion (each UTF-8 byte of those
// gives one unit at the most): room made up front. A longer translation makes the text grow as it goes.
inline constexpr qsizetype kPastSentenceMostWords = 42;
