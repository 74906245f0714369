/*
 * Splits a command line into a program and its arguments in one pass over the characters, tracking
 * whether an argument is open and whether a double quote is open.
 */
#include "execline.h"

std::optional<QStringList> splitExecLine(const QString& line)
{
    QStringList arguments;
    QString argument;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
                continue;
            }
            // Inside quotes, a backslash escapes the next character only when that is a double
            // quote, backtick, dollar or backslash; any other backslash stays as written.
            if (c == QLatin1Char('\\') && i + 1 < line.size() && QStringLiteral("\"`$\\").contains(line.at(i + 1))) {
                argument += line.at(++i);
                continue;
            }
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inArgument)
                arguments.append(argument);
            argument.clear();
            inArgument = false;
            continue;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            // Marking the argument open here keeps an empty pair of quotes as an empty argument.
            inArgument = true;
            continue;
        }
        // This applies inside and outside quotes: a % that is not followed by a second % (a field
        // code, or a % at the end) rejects the whole line, while %% adds one %. For example, a "b
        // c" 100%% gives a, b c and 100%.
        if (c == QLatin1Char('%')) {
            if (i + 1 >= line.size() || line.at(i + 1) != QLatin1Char('%'))
                return std::nullopt;
            ++i;
        }
        argument += c;
        inArgument = true;
    }
    if (quoted)
        return std::nullopt;
    if (inArgument)
        arguments.append(argument);
    if (arguments.isEmpty())
        return std::nullopt;
    return arguments;
}
