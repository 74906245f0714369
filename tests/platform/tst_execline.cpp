/*
 * Tests splitExecLine, which returns the words of a line or nothing when the line is refused.
 */
#include "execline.h"
#include "strictwarnings.h"

#include <QTest>

// The password command's line, split as a desktop entry's Exec is: never by a shell.
class TestExecLine : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }

    void splits_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("words"); // empty: refused
        QTest::newRow("plain") << "pass show caldav" << QStringList { "pass", "show", "caldav" };
        QTest::newRow("runs of spaces") << "  a \t b  " << QStringList { "a", "b" };
        QTest::newRow("quoted space") << "\"/opt/my tools/pw\" x" << QStringList { "/opt/my tools/pw", "x" };
        // Inside quotes a backslash escapes only ", `, $ and itself; before any other character,
        // as in "\n", both characters are kept.
        QTest::newRow("escapes in quotes") << "a \"\\\"\\`\\$\\\\\" \"\\n\"" << QStringList { "a", "\"`$\\", "\\n" };
        QTest::newRow("empty quoted argument") << "a \"\" b" << QStringList { "a", "", "b" };
        QTest::newRow("shell words stay words") << "echo $HOME;rm" << QStringList { "echo", "$HOME;rm" };
        // A doubled percent gives one, while any other field code, such as %f, refuses the line.
        QTest::newRow("percent doubled") << "tool 100%%" << QStringList { "tool", "100%" };
        QTest::newRow("field code") << "tool %f" << QStringList {};
        QTest::newRow("open quote") << "tool \"x" << QStringList {};
        QTest::newRow("nothing") << "   " << QStringList {};
    }

    void splits()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, words);
        const auto split = splitExecLine(line);
        QCOMPARE(split.value_or(QStringList {}), words);
        // A refused line and an empty list compare equal after value_or, so whether the line was
        // refused is checked on its own.
        QCOMPARE(split.has_value(), !words.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestExecLine)
#include "tst_execline.moc"
