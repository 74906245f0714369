#pragma once

#include <QString>
#include <optional>
#include <string_view>

class QLocale;

// `Zuduza in`, how many days ahead an occasion is reminded of, as every reader of the list takes it: a
// 16-bit signed whole number, in the user's own number format first and then in the plain C form the
// spinner writes, a fraction rounded half to even; nothing when the text is no number or lies outside
// that range. So "1,000" is a thousand days to an English user and one day to a German one. A text far
// longer than any number is no number: it is turned down at once rather than read.
std::optional<qint16> readRemindIn(const QString& text, const QLocale& user);
std::optional<qint16> readRemindIn(const QString& text); //!< in the system's number format
std::optional<qint16> readRemindIn(std::string_view utf8); //!< the same, on the text as the store keeps it
