#include "remindin.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// No number, however written, is this long; reading a longer text would only waste time.
constexpr qsizetype kLongestNumber = 64;

std::optional<qint16> inRange(double whole)
{
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(whole);
}

} // namespace

std::optional<qint16> readRemindIn(const QString& text, const QLocale& user)
{
    if (text.size() > kLongestNumber)
        return std::nullopt;
    // The user's own number format first, then the plain C form that the spinner writes.
    bool ok = false;
    double value = user.toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return inRange(std::nearbyint(value)); // the default rounding mode: a half to the even number
}

std::optional<qint16> readRemindIn(const QString& text)
{
    return readRemindIn(text, QLocale::system());
}

std::optional<qint16> readRemindIn(std::string_view utf8)
{
    // A character takes at most three bytes: more bytes than that are more characters than any number.
    if (qsizetype(utf8.size()) > 3 * kLongestNumber)
        return std::nullopt;
    // Plain digits, as the spinner writes them, need no number reading; anything else takes the long way.
    const bool negative = !utf8.empty() && utf8.front() == '-';
    const std::string_view digits = utf8.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > 6
        || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return readRemindIn(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return inRange(negative ? -value : value);
}
