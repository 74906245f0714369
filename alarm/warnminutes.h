#pragma once

#include <QList>
#include <QString>
#include <optional>

// The minutes before a shutdown time at which the person is warned (`Shutdown/WarnMinutes`, such as
// "10,5,1"). With none, the default, a shutdown comes as it always has: at once, or after the question.
namespace WarnMinutes {

inline constexpr int kLongest = 24 * 60 - 1; //!< a shutdown time is at most a day ahead

// Whole minutes from 1 to kLongest separated by commas, spaces allowed; "" and "0" are none. Each minute
// once, the longest first. Nothing when the text is not such a list.
std::optional<QList<int>> read(const QString& text);
QString write(const QList<int>& minutes); //!< "10,5,1"; "" for none

QList<int> chosen(); //!< the minutes kept in the settings file; none when it holds no valid list
bool choose(const QList<int>& minutes, QString* error = nullptr);

} // namespace WarnMinutes
