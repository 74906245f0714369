#include "strictwarnings.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

void failOnUnexpectedWarnings()
{
    // The offscreen platform the tests' windows live on has no window manager to ask: it says so each time a
    // window is raised or its size limits change. A real screen takes both.
    static const QStringList harmless {
        QStringLiteral("This plugin does not support propagateSizeHints()"),
        QStringLiteral("This plugin does not support raise()"),
    };
    QStringList escaped;
    for (const QString& text : harmless)
        escaped << QRegularExpression::escape(text);
    // Every message but those, word for word.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!(%1)$)").arg(escaped.join(u'|'))));
}
