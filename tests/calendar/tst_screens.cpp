#include "brightdatewindows.h"
#include "desktopstyle.h"
#include "occasionfixture.h"
#include "strictwarnings.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <memory>

// Both of Brightdate's windows on the screens people have: a screen at twice the pixels (the test runs with
// QT_SCALE_FACTOR=2), where icons must be drawn for the screen's pixels rather than blown up from small
// ones, and a dark theme, where text and icons must still stand out from what they are drawn on.
class TestScreens : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BrightdateWindows> m_windows;

    QWidget* window(const QString& name) { return m_windows->shown(name); }

    struct ShownIcon
    {
        QString where;
        QIcon icon;
        QSize size;
        QColor background; //!< what the icon is drawn on
    };
    // The window's icon at the sizes a title bar, a panel and a task switcher show it, and each button's.
    static QList<ShownIcon> shownIcons(QWidget* window)
    {
        const QPalette& palette = window->palette();
        QList<ShownIcon> icons;
        for (const int side : { 16, 32, 48 })
            icons << ShownIcon { QStringLiteral("window icon"), window->windowIcon(), QSize(side, side),
                palette.color(QPalette::Window) };
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->icon().isNull() && button->isVisibleTo(window))
                icons << ShownIcon { button->objectName(), button->icon(), button->iconSize(),
                    palette.color(QPalette::Button) };
        }
        return icons;
    }

    // The relative luminance and contrast ratio of the accessibility guidelines (WCAG 2).
    static double luminance(QColor colour)
    {
        const auto channel
            = [](double value) { return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
    }
    static double contrast(QColor a, QColor b)
    {
        const double la = luminance(a);
        const double lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    // The most common colour of the picture (its background) and the strongest contrast any pixel makes with it.
    static double textContrast(const QImage& shot)
    {
        QHash<QRgb, int> counts;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                ++counts[shot.pixel(x, y)];
        QRgb background = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                background = it.key();
            }
        }
        double strongest = 1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            strongest = std::max(strongest, contrast(QColor(it.key()), QColor(background)));
        return strongest;
    }

    // How well the icon's edge stands out from the background: the median contrast of its edge pixels (opaque,
    // beside a transparent one), drawn over that background. A dark outline on a dark theme scores near 1.
    static double edgeContrast(const ShownIcon& shown)
    {
        const QImage picture = shown.icon.pixmap(shown.size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QImage over(picture.size(), QImage::Format_RGB32);
        over.fill(shown.background);
        QPainter(&over).drawImage(0, 0, picture);
        const auto opaque = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < picture.width() && y < picture.height()
                && qAlpha(picture.pixel(x, y)) >= 128;
        };
        QList<double> edge;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (opaque(x, y) && !(opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1)))
                    edge << contrast(QColor(over.pixel(x, y)), shown.background);
            }
        }
        if (edge.isEmpty())
            return 1;
        std::nth_element(edge.begin(), edge.begin() + edge.size() / 2, edge.end());
        return edge.at(edge.size() / 2);
    }

    // Whether any of the check box's text is drawn: at its designed width some show the box alone.
    static bool showsItsText(QCheckBox* box)
    {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box) & box->rect();
        return text.width() >= box->fontMetrics().averageCharWidth();
    }

    static QPalette darkPalette()
    {
        QPalette dark;
        const QColor window(53, 53, 53);
        const QColor base(35, 35, 35);
        for (const auto& [role, colour] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>> {
                 { QPalette::Window, window }, { QPalette::WindowText, Qt::white }, { QPalette::Base, base },
                 { QPalette::AlternateBase, window }, { QPalette::Text, Qt::white }, { QPalette::Button, window },
                 { QPalette::ButtonText, Qt::white }, { QPalette::BrightText, Qt::red },
                 { QPalette::Highlight, QColor(42, 130, 218) }, { QPalette::HighlightedText, Qt::black },
                 { QPalette::ToolTipBase, base }, { QPalette::ToolTipText, Qt::white },
                 { QPalette::PlaceholderText, QColor(160, 160, 160) }, { QPalette::Link, QColor(42, 130, 218) } })
            dark.setColor(role, colour);
        dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
        dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
        dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
        return dark;
    }

private slots:
    void initTestCase()
    {
        // The icons the program draws itself, not those of the test machine's theme.
        QIcon::setThemeSearchPaths({});
        QIcon::setFallbackSearchPaths({});
    }
    void init()
    {
        failOnUnexpectedWarnings();
        m_windows = std::make_unique<BrightdateWindows>();
        QVERIFY(m_windows->folder().isValid());
        writeOccasionList(m_windows->folder().filePath(QStringLiteral("Zuduza.mdb")),
            { occasion(), occasion(QStringLiteral("Ben and Carla"), QStringLiteral("Wedding Anniversary")) });
    }
    void cleanup()
    {
        const qsizetype unused = m_windows->fakes().dialogs.unusedAnswers();
        m_windows.reset();
        QCOMPARE(unused, 0);
    }

    // Each icon the window shows comes in the screen's pixels, and is drawn for them: not the same picture
    // as at one pixel a point, blown up.
    void iconsAreDrawnForTheScreensPixels_data() { BrightdateWindows::addWindowRows(); }
    void iconsAreDrawnForTheScreensPixels()
    {
        QFETCH(QString, window);
        QWidget* shown = this->window(window);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const qreal ratio = shown->devicePixelRatio();
        QCOMPARE(ratio, 2.0);
        for (const ShownIcon& icon : shownIcons(shown)) {
            const QByteArray what = icon.where.toUtf8() + " at " + QByteArray::number(icon.size.width());
            const QPixmap sharp = icon.icon.pixmap(icon.size, ratio);
            QVERIFY2(sharp.deviceIndependentSize().toSize() == icon.size, what.constData());
            QVERIFY2(sharp.size() == icon.size * ratio, what.constData());
            const QImage drawn = sharp.toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage blownUp = icon.icon.pixmap(icon.size, 1.0)
                                       .toImage()
                                       .scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                       .convertToFormat(QImage::Format_ARGB32);
            int largest = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const QRgb a = drawn.pixel(x, y);
                    const QRgb b = blownUp.pixel(x, y);
                    largest = std::max({ largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                        std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b)) });
                }
            }
            QVERIFY2(largest > 32, (what + " is blown up from fewer pixels").constData());
        }
    }

    // On a dark theme every text reads against its background as the accessibility guidelines ask (4.5:1),
    // the grid's rows too, and every icon's edge stands out from the button or window it is drawn on (3:1).
    void darkThemeReadsWell_data() { BrightdateWindows::addWindowRows(); }
    void darkThemeReadsWell()
    {
        QFETCH(QString, window);
        const DesktopStyle fusion(QStringLiteral("Fusion"));
        QVERIFY(fusion.chosen());
        const QPalette before = QApplication::palette();
        QApplication::setPalette(darkPalette());
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        QWidget* shown = this->window(window);
        QVERIFY(QTest::qWaitForWindowExposed(shown));

        int texts = 0;
        for (QWidget* control : shown->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(shown) || !control->isEnabled())
                continue;
            QWidget* drawn = control;
            if (const auto* label = qobject_cast<QLabel*>(control); label && label->text().trimmed().isEmpty())
                continue;
            if (const auto* button = qobject_cast<QAbstractButton*>(control); button && button->text().isEmpty())
                continue;
            if (auto* box = qobject_cast<QCheckBox*>(control); box && !showsItsText(box))
                continue; // Chimewatch's prompt box: a label beside it says what it is
            if (const auto* tool = qobject_cast<QToolButton*>(control);
                tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue; // its icon is measured below
            if (const auto* field = qobject_cast<QLineEdit*>(control); field && field->text().trimmed().isEmpty())
                continue;
            if (const auto* grid = qobject_cast<QAbstractItemView*>(control)) {
                if (grid->model()->rowCount() == 0)
                    continue;
                drawn = grid->viewport();
            } else if (!qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control)
                && !qobject_cast<QLineEdit*>(control)) {
                continue;
            }
            ++texts;
            const double measured = textContrast(drawn->grab().toImage());
            QVERIFY2(measured >= 4.5,
                qPrintable(QStringLiteral("%1: contrast %2").arg(control->objectName()).arg(measured, 0, 'f', 2)));
        }
        QVERIFY(texts >= 5); // the walk found the window's texts

        for (const ShownIcon& icon : shownIcons(shown)) {
            const double measured = edgeContrast(icon);
            QVERIFY2(measured >= 3,
                qPrintable(QStringLiteral("%1 at %2: edge contrast %3")
                               .arg(icon.where)
                               .arg(icon.size.width())
                               .arg(measured, 0, 'f', 2)));
        }
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
