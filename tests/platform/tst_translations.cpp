#include "nextoccurrence.h"
#include "occasionrecord.h"
#include "openoccasionlist.h"
#include "storeerror.h"
#include "strictwarnings.h"
#include "translations.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>

namespace {

// One message of a .ts file as a translator left it.
struct TsMessage
{
    QString context;
    QString source;
    QString type; //!< "unfinished", "vanished", "obsolete"; empty when done
    QStringList forms; //!< the translation, or its plural forms
    bool numerus = false;
};

QList<TsMessage> readTs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<TsMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append(
                { context, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes") });
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            if (!messages.last().numerus)
                messages.last().forms << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform")) {
            messages.last().forms << xml.readElementText();
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (auto match = number.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    return found;
}

OccasionRecord ann()
{
    OccasionRecord record;
    record.name = QStringLiteral("Ann");
    record.occasion = QStringLiteral("Geburtstag");
    return record;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SuiteTranslations> m_loaded;

    void load(const char* locale)
    {
        m_loaded = std::make_unique<SuiteTranslations>(QLocale(QString::fromLatin1(locale)));
        QVERIFY2(!m_loaded->isEmpty(), locale);
        m_loaded->install(*QCoreApplication::instance());
    }

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void cleanup() { m_loaded.reset(); } // a translator takes itself out of the application as it goes

    // What a translator hands in: every message done, every placeholder of its source kept in each form
    // (a plural form may say "one" in words instead of %n, but not all of them), the language's count of
    // plural forms, and an access key kept where the source has one.
    void tsFilesComplete_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("pluralForms");
        QTest::newRow("German") << QStringLiteral("zuduza_de.ts") << 2;
        QTest::newRow("Arabic") << QStringLiteral("zuduza_ar.ts") << 6;
    }
    void tsFilesComplete()
    {
        QFETCH(QString, file);
        QFETCH(int, pluralForms);
        const QString folder = qEnvironmentVariable("ZUDUZA_TRANSLATIONS");
        QVERIFY2(!folder.isEmpty(), "ZUDUZA_TRANSLATIONS names no folder");
        const QList<TsMessage> messages = readTs(QDir(folder).filePath(file));
        QVERIFY(messages.size() > 100);
        for (const TsMessage& message : messages) {
            const QString where = message.context + QLatin1String(": ") + message.source;
            QVERIFY2(message.type.isEmpty(), qPrintable(message.type + QLatin1String(" ") + where));
            QCOMPARE(message.forms.size(), message.numerus ? pluralForms : 1);
            bool countShown = false;
            for (const QString& form : message.forms) {
                QVERIFY2(!form.trimmed().isEmpty(), qPrintable(where));
                QVERIFY2(placeholders(message.source).subtract(placeholders(form)).isEmpty(),
                    qPrintable(where + QLatin1String(" -> ") + form));
                countShown = countShown || form.contains(QLatin1String("%n"));
                if (message.source.contains(QLatin1Char('&')) && !message.source.startsWith(QLatin1String("%1")))
                    QVERIFY2(form.count(QLatin1Char('&')) == 1, qPrintable(where + QLatin1String(" -> ") + form));
            }
            QVERIFY2(!message.numerus || countShown, qPrintable(where));
        }
    }

    // English has no translation of its own: the code's texts are the English ones, "in 1 Days" and all.
    void englishLoadsNothing_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en_US") << QStringLiteral("en_US");
        QTest::newRow("C") << QStringLiteral("C");
        QTest::newRow("no suite translation (fr_FR)") << QStringLiteral("fr_FR");
    }
    void englishLoadsNothing()
    {
        QFETCH(QString, locale);
        SuiteTranslations translations { QLocale(locale) };
        QVERIFY(translations.isEmpty());
        QCOMPARE(translations.translate("Reminder", "%1's %2 in %n Days", nullptr, 1), "%1's %2 in 1 Days");
        translations.install(*QCoreApplication::instance());
        QCOMPARE(inDaysSentence(ann(), NextOccurrence { std::nullopt, 1 }), "Ann's Geburtstag in 1 Days");
    }

    // Nudgeling's sentences: the person's words stay as typed, the numbers choose the plural form.
    void reminderSentences_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("inOneDay");
        QTest::addColumn<QString>("inEightDaysWithOrdinal");
        QTest::addColumn<QStringList>("past"); // 1, 2, 3, 11, 100 days ago, then the 21st 12 days ago
        QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("Heute: Geburtstag von Ann!")
                                << QStringLiteral("Geburtstag von Ann in 1 Tag")
                                << QStringLiteral("55. Geburtstag von Ann in 8 Tagen")
                                << QStringList { QStringLiteral("Geburtstag von Ann war vor 1 Tag"),
                                       QStringLiteral("Geburtstag von Ann war vor 2 Tagen"),
                                       QStringLiteral("Geburtstag von Ann war vor 3 Tagen"),
                                       QStringLiteral("Geburtstag von Ann war vor 11 Tagen"),
                                       QStringLiteral("Geburtstag von Ann war vor 100 Tagen"),
                                       QStringLiteral("21. Geburtstag von Ann war vor 12 Tagen") };
        QTest::newRow("Arabic") << QStringLiteral("ar_EG") << QStringLiteral("Geburtstag Ann اليوم!")
                                << QStringLiteral("Geburtstag Ann بعد يوم واحد")
                                << QStringLiteral("Geburtstag Ann رقم 55 بعد 8 أيام")
                                << QStringList { QStringLiteral("Geburtstag Ann كان قبل يوم واحد"),
                                       QStringLiteral("Geburtstag Ann كان قبل يومين"),
                                       QStringLiteral("Geburtstag Ann كان قبل 3 أيام"),
                                       QStringLiteral("Geburtstag Ann كان قبل 11 يومًا"),
                                       QStringLiteral("Geburtstag Ann كان قبل 100 يوم"),
                                       QStringLiteral("Geburtstag Ann رقم 21 كان قبل 12 يومًا") };
    }
    void reminderSentences()
    {
        QFETCH(QString, locale);
        load(locale.toLatin1().constData());
        QTEST(todaySentence(ann()), "today");
        QTEST(inDaysSentence(ann(), NextOccurrence { std::nullopt, 1 }), "inOneDay");
        QTEST(inDaysSentence(ann(), NextOccurrence { 55, 8 }), "inEightDaysWithOrdinal");
        // One wording for the whole pass, each count looked up as it comes, in any order.
        PastSentences sentences;
        QString text;
        for (const int days : { 1, 2, 3, 11, 100 }) {
            if (!text.isEmpty())
                text += QLatin1Char('\n');
            sentences.append(text, "Ann", "Geburtstag", std::nullopt, days);
        }
        text += QLatin1Char('\n');
        sentences.append(text, "Ann", "Geburtstag", 21, 12);
        QFETCH(QStringList, past);
        QCOMPARE(text.split(QLatin1Char('\n')), past);
    }

    // A name or occasion that holds a placeholder stays as typed: the sentence is filled in one pass.
    void typedPlaceholdersStay()
    {
        load("de_DE");
        OccasionRecord odd;
        odd.name = QStringLiteral("%2 %n");
        odd.occasion = QStringLiteral("%1");
        QCOMPARE(inDaysSentence(odd, NextOccurrence { std::nullopt, 3 }), "%1 von %2 %n in 3 Tagen");
        QCOMPARE(pastSentence(odd, 4, 3), "4. %1 von %2 %n war vor 3 Tagen");
    }

    // Why a list cannot be opened reaches the person in their language too, reason within reason.
    void storeErrorsTranslated_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("german");
        QTest::addRow("no database") << QByteArray("plain text") << QStringLiteral("%1 ist keine Datenbank.");
        QTest::addRow("empty") << QByteArray() << QStringLiteral("%1 ist keine Anlassliste: die Datei ist leer.");
    }
    void storeErrorsTranslated()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, german);
        load("de_DE");
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zuduza.mdb"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        try {
            openOccasionList(path, OpenMode::ReadOnly);
            QFAIL("the file was opened as a list");
        } catch (const StoreError& error) {
            QCOMPARE(error.description(), german.arg(path));
        }
    }

    // The Arabic translation turns the windows around by itself, even without Qt's own qtbase_ar.qm.
    void arabicSaysRightToLeft()
    {
        QTranslator suiteOnly;
        QVERIFY(suiteOnly.load(QStringLiteral(":/i18n/zuduza_ar.qm")));
        QCOMPARE(suiteOnly.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), "RTL");
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/i18n/zuduza_de.qm")));
        QCOMPARE(german.translate("QGuiApplication", "QT_LAYOUT_DIRECTION"), "LTR");
    }

    // Qt's own translation comes with the suite's, for the standard buttons.
    void qtOwnTranslationFollows()
    {
        load("de_DE");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
        QCOMPARE(m_loaded->translate("QPlatformTheme", "Cancel", nullptr, -1), "Abbrechen");
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
