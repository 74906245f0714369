/*
 * Checks fitToFont with OnResize::KeepPlaces under the 8-point design font. The window holds a
 * caption label, a neighbour label to its right with a gap between them, and a line edit below
 * that spans both.
 */
#include "fontfit.h"
#include "strictwarnings.h"
#include "twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>

class TestFontFit : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }

    // A caption wider than its place takes the free room beside it first; past that, everything from its
    // right edge on moves further, a control across that edge widens, and the window grows by as much.
    void captionTakesRoomThenPushes_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("widens");
        QTest::addColumn<bool>("pushes");
        QTest::newRow("fits") << "Name" << false << false;
        QTest::newRow("into the room beside it") << "Occasion" << true << false;
        QTest::newRow("past the room") << "Enter a Message" << true << true;
    }
    void captionTakesRoomThenPushes()
    {
        QFETCH(QString, caption);
        QFETCH(bool, widens);
        QFETCH(bool, pushes);
        const QFont before = QApplication::font();
        QApplication::setFont(designFont(8));
        // Puts the application font back on every exit, including a failing check's early return,
        // so each row starts from the same font.
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        QWidget window;
        auto* label = new QLabel(caption, &window);
        setDesignedPlace(label, { 0, 0, 40, 17 });
        auto* beside = new QLabel(QStringLiteral("B"), &window);
        setDesignedPlace(beside, { 60, 0, 40, 17 });
        auto* below = new QLineEdit(&window);
        setDesignedPlace(below, { 0, 30, 100, 19 });

        const QSize size = fitToFont(&window, { 110, 60 }, OnResize::KeepPlaces);
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(caption));
        QCOMPARE(label->width() > 40, widens);
        QVERIFY(label->geometry().right() < beside->geometry().left());
        QCOMPARE(beside->x() > 60, pushes);
        // The line edit spans the caption's right edge, so it widens exactly when the neighbour is
        // pushed.
        QCOMPARE(below->width() > 100, pushes);
        // The window widens by exactly the neighbour's shift, which is zero when nothing was
        // pushed.
        QCOMPARE(size.width() - 110, beside->x() - 60);
        // Only the width changes: the height and the vertical places stay as designed.
        QCOMPARE(size.height(), 60);
        QCOMPARE(below->y(), 30);
    }
};

QTEST_MAIN(TestFontFit)
#include "tst_fontfit.moc"
