#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>

// A text for one line on a terminal: control characters written as escapes (a NUL as \0, a backslash
// doubled), so that a message written to stderr is shown whole and cannot move the cursor or end the
// line early.
inline QByteArray escapedForTerminal(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case 0:
            escaped += QLatin1String("\\0");
            break;
        case '\\':
            escaped += QLatin1String("\\\\");
            break;
        case '\t':
            escaped += QLatin1String("\\t");
            break;
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        default:
            if (c.category() == QChar::Other_Control)
                escaped += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                escaped += c;
        }
    }
    return escaped.toUtf8();
}

// Writes one line to stderr, escaped as above, at once: every message the programs write there goes
// through here, so no name or path read from outside reaches the terminal raw.
inline void writeStderrLine(const QString& line)
{
    const QByteArray bytes = escapedForTerminal(line) + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}
