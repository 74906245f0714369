#pragma once

#include <QLocale>
#include <QString>
#include <QTime>
#include <optional>

// Time texts: what a person types for a time of day, and the clock text "h:mm AMPM".
namespace TimeText {

/** Reads a typed time of day under the locale: 12-hour times with the locale's or the English day-half
    designator in any letter case, 24-hour times, with or without seconds; a date in the locale's short
    format (midnight) or a date with a time. The date part is ignored. Digits may be ASCII or the locale's
    own, as the clock writes them. Nothing for unreadable text. */
std::optional<QTime> read(const QString& text, const QLocale& locale = QLocale::system());

/** The clock text: hour on the 12-hour clock without a leading zero, two-digit minutes, the locale's
    designator ("2:30 PM" under English settings). */
QString clockText(const QTime& time, const QLocale& locale = QLocale::system());

/** A typed text as the clock text it stands for; an unreadable text comes back unchanged, so it never
    equals a clock text. */
QString asClockText(const QString& text, const QLocale& locale = QLocale::system());

} // namespace TimeText
