/*
 * Reads, writes and keeps the minutes at which a shutdown is warned of, as comma-separated text
 * under one settings key. read checks text and normalizes it to a list without repeats, longest
 * first, and write joins such a list back. chosen passes the stored text through read, falling
 * back to none, and choose stores write's text.
 */
#include "warnminutes.h"

#include "settingsfile.h"

#include <QStringList>
#include <algorithm>
#include <functional>

namespace WarnMinutes {

namespace {
const QString kKey = QStringLiteral("Shutdown/WarnMinutes");
} // namespace

std::optional<QList<int>> read(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("0"))
        return QList<int>();
    QList<int> minutes;
    for (const QString& part : trimmed.split(QLatin1Char(','))) {
        bool number = false;
        const int minute = part.trimmed().toInt(&number);
        // One bad part rejects the whole list: "10,,5" fails on the empty part, and "1500" exceeds
        // kLongest (1439); " 5, 10,5 " gives 10,5.
        if (!number || minute < 1 || minute > kLongest)
            return std::nullopt;
        if (!minutes.contains(minute))
            minutes << minute;
    }
    std::sort(minutes.begin(), minutes.end(), std::greater<>());
    return minutes;
}

QString write(const QList<int>& minutes)
{
    QStringList parts;
    for (const int minute : minutes)
        parts << QString::number(minute);
    return parts.join(QLatin1Char(','));
}

QList<int> chosen()
{
    return read(SettingsFile::value(kKey)).value_or(QList<int>());
}

bool choose(const QList<int>& minutes, QString* error)
{
    return SettingsFile::setValue(kKey, write(minutes), error);
}

} // namespace WarnMinutes
