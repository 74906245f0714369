#include "qtfilechooser.h"
#include "strictwarnings.h"
#include "twips.h"

#include <QLabel>
#include <QTest>

class TestTwips : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void controlAtDesignedPlace()
    {
        QWidget window;
        // 15 twips per pixel at the offscreen screen's 96 DPI.
        auto* label = makeControl<QLabel>(&window, "Label2", Twips { 480, 240, 855, 255 });
        QCOMPARE(label->objectName(), QStringLiteral("Label2"));
        QCOMPARE(label->geometry(), QRect(32, 16, 57, 17));
        QCOMPARE(pixelsToTwips(32), 480);
    }

    void nameFilters_data()
    {
        QTest::addColumn<QString>("pairs");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("programs") << "Program Files (*.exe)|*.exe" << QStringList { "Program Files (*.exe) (*.exe)" };
        QTest::newRow("trailing semicolon")
            << "Wav Files (*.wav)|*.wav;" << QStringList { "Wav Files (*.wav) (*.wav)" };
        QTest::newRow("two pairs") << "A|*.a;*.b|B|*.c" << QStringList { "A (*.a *.b)", "B (*.c)" };
    }
    void nameFilters()
    {
        QFETCH(QString, pairs);
        QFETCH(QStringList, filters);
        QCOMPARE(nameFiltersFromPairs(pairs), filters);
    }
};

QTEST_MAIN(TestTwips)
#include "tst_twips.moc"
