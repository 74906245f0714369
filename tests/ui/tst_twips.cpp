/*
 * Checks three things. First, that controls placed in twips land on the matching pixels. Second,
 * that a small vertical scroll bar shows both of its arrows under whichever style the desktop
 * picks. Third, that the filter string of description and pattern pairs becomes the name filters
 * the file dialog lists.
 */
#include "desktopstyle.h"
#include "qtfilechooser.h"
#include "strictwarnings.h"
#include "twips.h"

#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTest>

class TestTwips : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before every test function, so each one starts under the same rule for
    // unexpected warnings.
    void init() { failOnUnexpectedWarnings(); }
    void controlAtDesignedPlace()
    {
        QWidget window;
        // 15 twips per pixel at the offscreen screen's 96 DPI.
        auto* label = makeControl<QLabel>(&window, "Label2", Twips { 480, 240, 855, 255 });
        QCOMPARE(label->objectName(), QStringLiteral("Label2"));
        // Each twips value divided by 15 gives the pixel value: 480 → 32, 240 → 16, 855 → 57, 255
        // → 17.
        QCOMPARE(label->geometry(), QRect(32, 16, 57, 17));
        QCOMPARE(designedPlace(label), QRect(32, 16, 57, 17));
        // The window was not made by makeControl, so it has no designed place.
        QCOMPARE(designedPlace(&window), std::nullopt);
        // This is the inverse of the label's left edge: 32 × 15 = 480.
        QCOMPARE(pixelsToTwips(32), 480);
    }

    // A spinner is too short for two arrows by most styles' rules, and "Windows" then draws blank slabs:
    // whichever style the desktop picks, the middle of each half shows its arrow.
    void spinnerArrows_data() { addDesktopStyleRows(); }
    void spinnerArrows()
    {
        QFETCH(QString, style);
        const DesktopStyle drawnBy(style);
        QVERIFY(drawnBy.chosen());
        QWidget window;
        // At 15 twips per pixel these twips give 17 × 19 pixels, too short for two full arrows.
        QWidget* spinner = makeControl(&window, "VScroll1", ControlKind::ScrollBar, { 1800, 1320, 255, 285 }, nullptr);
        const QImage image = spinner->grab().toImage();
        const int width = image.width();
        const int half = image.height() / 2;
        // Taking the second top as height minus half skips the middle row of an odd height. For
        // height 19, half is 9, the tops are 0 and 10, and row 9 is left out.
        for (const int top : { 0, image.height() - half }) {
            QSet<QRgb> colours;
            // Only the centre of each half is sampled, clear of the frame. For top 0 that is rows
            // 2 to 6 and, for width 17, columns 4 to 12. More than one colour there means
            // something is drawn.
            for (int y = top + half / 4; y < top + half - half / 4; ++y) {
                for (int x = width / 4; x < width - width / 4; ++x)
                    colours << image.pixel(x, y);
            }
            QVERIFY2(colours.size() > 1, top == 0 ? "no arrow up" : "no arrow down");
        }
    }

    void nameFilters_data()
    {
        QTest::addColumn<QString>("pairs");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("named in the description")
            << "Program Files (*.exe)|*.exe" << QStringList { "Program Files (*.exe)" };
        // The empty pattern after the semicolon is dropped, so the listed "(*.wav)" matches the
        // description's end and is not added again.
        QTest::newRow("trailing semicolon") << "Wav Files (*.wav)|*.wav;" << QStringList { "Wav Files (*.wav)" };
        // The trailing bar leaves an empty last part with no partner, which the pairing loop
        // skips.
        QTest::newRow("description in parentheses")
            << "Calendar (iCalendar)|*.ics|" << QStringList { "Calendar (iCalendar) (*.ics)" };
        // "(*.wav *.ogg)" is not how the description ends, so the full list is appended even
        // though one pattern is already named.
        QTest::newRow("description naming fewer patterns")
            << "Sounds (*.wav)|*.wav;*.ogg" << QStringList { "Sounds (*.wav) (*.wav *.ogg)" };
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
