#include "timetext.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

enum class DayHalf { None, Am, Pm, Unknown };

DayHalf dayHalf(const QString& designator, const QLocale& locale)
{
    if (designator.isEmpty())
        return DayHalf::None;
    // Locales may write the designator with a no-break space ("p.\u00a0m."); the typed text is simplified.
    const auto is = [&designator](const QString& text) {
        return !text.isEmpty() && designator.compare(text.simplified(), Qt::CaseInsensitive) == 0;
    };
    if (is(locale.amText()) || is(QStringLiteral("AM")))
        return DayHalf::Am;
    if (is(locale.pmText()) || is(QStringLiteral("PM")))
        return DayHalf::Pm;
    return DayHalf::Unknown;
}

// The separator the locale writes between hours and minutes ("14.30" in Finnish), if it is not the colon.
QChar localTimeSeparator(const QLocale& locale)
{
    static const QRegularExpression afterHour(QStringLiteral(R"([hH]+([^\w\s']))"));
    const QRegularExpressionMatch match = afterHour.match(locale.timeFormat(QLocale::ShortFormat));
    return match.hasMatch() ? match.captured(1).at(0) : QChar(QLatin1Char(':'));
}

// "14:30", "2:30 pm", "2:30:45 PM", "2pm"; also the designator first, as some locales write it, and the
// locale's own separator besides the colon. The text is already simplified.
std::optional<QTime> readTimeOfDay(const QString& text, const QLocale& locale)
{
    static const QRegularExpression colonPattern(
        QStringLiteral(R"(^(?:(\D+?)\s*)?(\d{1,2})(?::(\d{2}))?(?::(\d{2}))?\s*(\D.*)?$)"));
    const QChar separator = localTimeSeparator(locale);
    QRegularExpression localPattern;
    if (separator != QLatin1Char(':')) {
        const QString either = QStringLiteral("[:%1]").arg(QRegularExpression::escape(QString(separator)));
        localPattern.setPattern(
            QStringLiteral(R"(^(?:(\D+?)\s*)?(\d{1,2})(?:%1(\d{2}))?(?:%1(\d{2}))?\s*(\D.*)?$)").arg(either));
    }
    const QRegularExpressionMatch match = (separator == QLatin1Char(':') ? colonPattern : localPattern).match(text);
    if (!match.hasMatch() || (match.capturedLength(1) > 0 && match.capturedLength(5) > 0))
        return std::nullopt;

    const bool hasMinutes = match.capturedLength(3) > 0;
    const DayHalf half = dayHalf(match.captured(match.capturedLength(1) > 0 ? 1 : 5).trimmed(), locale);
    if (half == DayHalf::Unknown || (!hasMinutes && half == DayHalf::None))
        return std::nullopt; // a bare number is no time

    int hour = match.captured(2).toInt();
    const int minute = hasMinutes ? match.captured(3).toInt() : 0;
    const int second = match.capturedLength(4) > 0 ? match.captured(4).toInt() : 0;
    if (half != DayHalf::None) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        hour = hour % 12 + (half == DayHalf::Pm ? 12 : 0);
    }
    const QTime time(hour, minute, second);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

// The locale's short date, also with a four-digit year as people tend to type it.
bool isDate(const QString& text, const QLocale& locale)
{
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    QStringList formats { shortFormat };
    if (!shortFormat.contains(QStringLiteral("yyyy")))
        formats << QString(shortFormat).replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    for (const QString& format : formats) {
        if (locale.toDate(text, format).isValid())
            return true;
    }
    // The ISO reader stops after the date and ignores whatever follows it: only the date alone counts here.
    return text.size() == 10 && QDate::fromString(text, Qt::ISODate).isValid();
}

// Many locales write digits in their own script (Arabic-Indic, Devanagari, Bengali, Adlam, ...), and so does
// the clock: read every decimal digit as its ASCII one. Some of those digits lie beyond the 16-bit range.
QString asciiDigits(const QString& text)
{
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return text;
    QString result;
    result.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) == QChar::Number_DecimalDigit)
            result += QChar(char16_t(u'0' + QChar::digitValue(c)));
        else
            result += QString::fromUcs4(&c, 1);
    }
    return result;
}

} // namespace

namespace TimeText {

std::optional<QTime> read(const QString& text, const QLocale& locale)
{
    const QString simplified = asciiDigits(text).simplified();
    if (simplified.isEmpty())
        return std::nullopt;
    if (auto time = readTimeOfDay(simplified, locale))
        return time;
    if (isDate(simplified, locale))
        return QTime(0, 0);

    // A date and a time, in either order; the date may hold spaces of its own ("yy. M. d."), so try each split.
    for (qsizetype space = simplified.indexOf(QLatin1Char(' ')); space > 0;
         space = simplified.indexOf(QLatin1Char(' '), space + 1)) {
        const QString left = simplified.left(space);
        const QString right = simplified.mid(space + 1);
        if (isDate(left, locale)) {
            if (auto time = readTimeOfDay(right, locale))
                return time;
        }
        if (isDate(right, locale)) {
            if (auto time = readTimeOfDay(left, locale))
                return time;
        }
    }
    return std::nullopt;
}

QString clockText(const QTime& time, const QLocale& locale)
{
    // "Ap" keeps the locale's designator as written; "AP" would upper-case it.
    return locale.toString(time, QStringLiteral("h:mm Ap"));
}

QString asClockText(const QString& text, const QLocale& locale)
{
    const std::optional<QTime> time = read(text, locale);
    return time ? clockText(*time, locale) : text;
}

} // namespace TimeText
