/*
 * Opens the calendar, alarm and countdown windows on fake services and a generated occasion list,
 * then inspects their widget trees. cutCaptions measures each visible control's text in its own
 * font against the room the control has. overlaps and unmirrored compare the geometry of controls
 * that carry a "designedPlace" property, sibling group by sibling group, against the rectangles
 * they were designed with. captionsShowWhole runs these checks for every translation found in the
 * resource folder crossed with four fonts, installing each translation and font before the windows
 * are built. rightToLeftMirrors records left-to-right geometry, reopens the windows right to left
 * and checks the mirrored positions, resizing, tab order and the grid's column order.
 */
#include "fakeimportpreview.h"
#include "fakepublishwindow.h"
#include "fakeservices.h"
#include "frmalarm.h"
#include "frmcalendar.h"
#include "frmcountdown.h"
#include "occasionfixture.h"
#include "strictwarnings.h"
#include "twips.h"
#include "workfolder.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <memory>

// Every caption of Brightdate's two windows and of the shutdown countdown shows whole, at the design font and
// at the desktop fonts a person may have, in every language the suite carries (the test runs again at the
// scale factors 1.5 and 2); and right to left, the fixed layouts are mirrored.
class TestCaptionsFit : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WorkFolder> m_dir;
    std::unique_ptr<FakeServices> m_fakes;
    // Built with a null argument; it is only passed to the calendar form.
    FakeImportPreview m_preview { nullptr };
    FakePublishWindow m_publish;
    // Made from m_fakes and reset before it in cleanup.
    std::unique_ptr<Services> m_services;

    // Turns a caption into the text shown. Each "&&" becomes a literal '&', and every other '&'
    // marks a mnemonic and disappears. For example, "Save && &Close" becomes "Save X &Close" with
    // a placeholder X, then "Save X Close", then "Save & Close".
    static QString shown(QString caption)
    {
        caption.replace(QLatin1String("&&"), QStringLiteral("\x01"));
        caption.remove(QLatin1Char('&'));
        return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    // Rounded up, so a fraction of a pixel still counts as needed room.
    static int advance(const QWidget* control, const QString& text)
    {
        return int(std::ceil(QFontMetricsF(control->font()).horizontalAdvance(shown(text))));
    }
    // Gives failure messages a "window/control" name.
    static QString where(const QWidget* control)
    {
        return control->window()->objectName() + QLatin1Char('/') + control->objectName();
    }
    // A check box with a QLabel buddy takes its caption from that label, which is measured as a
    // label instead.
    static bool shownBeside(const QCheckBox* box)
    {
        const QList<QLabel*> labels = box->window()->findChildren<QLabel*>();
        return std::any_of(
            labels.cbegin(), labels.cend(), [box](const QLabel* label) { return label->buddy() == box; });
    }

    // Each control whose text needs more room than it has, with what it needs and what it has.
    static QStringList cutCaptions(QWidget* window)
    {
        QStringList cut;
        // Records a control only when needed is strictly greater than what it has, so an exact fit
        // passes.
        auto check = [&cut](const QWidget* control, const QString& text, int needed, int has) {
            if (needed > has)
                cut << QStringLiteral("%1 \"%2\" needs %3, has %4").arg(where(control), text).arg(needed).arg(has);
        };
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // Hidden controls are skipped, since their captions are never seen.
            if (!control->isVisibleTo(window))
                continue;
            const QStyle* style = control->style();
            const int line = control->fontMetrics().height();
            // Blank labels are skipped. The room is the contents rectangle minus the label's
            // margin on each side.
            if (auto* label = qobject_cast<QLabel*>(control); label && !label->text().trimmed().isEmpty()) {
                const QRect room = label->contentsRect().marginsRemoved(
                    QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
                if (label->wordWrap()) {
                    // A wrapped label cannot break inside a word, so each word alone must fit the
                    // width.
                    for (const QString& word : shown(label->text()).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                        check(label, word, advance(label, word), room.width());
                    // The height the label needs at its current width must fit its actual height.
                    check(label, label->text(), label->heightForWidth(label->width()), label->height());
                } else {
                    check(label, label->text(), advance(label, label->text()), room.width());
                    // A label that does not wrap needs at least one line's height.
                    check(label, label->text(), line, room.height());
                }
            } else if (auto* box = qobject_cast<QCheckBox*>(control); box && !shownBeside(box)) {
                // Indicator width, plus the spacing to the label, plus the text.
                check(box, box->text(),
                    style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box)
                        + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) + advance(box, box->text()),
                    box->width());
            } else if (auto* button = qobject_cast<QPushButton*>(control)) {
                // Text width, plus the style's button margin, plus the frame on both sides.
                check(button, button->text(),
                    advance(button, button->text()) + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                        + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button),
                    button->width());
                check(button, button->text(), line, button->height());
            } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
                // A group box title must fit across the whole frame.
                check(frame, frame->title(), advance(frame, frame->title()), frame->width());
            } else if (auto* grid = qobject_cast<QTableView*>(control)) {
                // Each head and each cell shown, as Qt's header and delegate measure them (margins, grid line).
                QAbstractItemModel* model = grid->model();
                const QHeaderView* heads = grid->horizontalHeader();
                const QAbstractItemView* view = grid; // where the measure of a column's cells is public
                for (int column = 0; column < model->columnCount(); ++column) {
                    // The header's size hint for each section must fit that column's width.
                    check(heads, model->headerData(column, Qt::Horizontal).toString(), heads->sectionSizeHint(column),
                        grid->columnWidth(column));
                    check(grid, QStringLiteral("cells of column %1").arg(column), view->sizeHintForColumn(column),
                        grid->columnWidth(column));
                }
                // The last column shows whole beside the scroll bar.
                check(grid, QStringLiteral("last column"), heads->length(), grid->viewport()->width());
            } else if (auto* bar = qobject_cast<QMenuBar*>(control)) {
                // QRect::right is inclusive, so right() + 1 is the pixel just past each menu's
                // title, which must lie inside the bar.
                for (QAction* menu : bar->actions())
                    check(bar, menu->text(), bar->actionGeometry(menu).right() + 1, bar->width());
            }
        }
        return cut;
    }

    // The controls placed from twips, each group of siblings apart.
    static QList<QList<QWidget*>> placedSiblings(QWidget* window)
    {
        QList<QList<QWidget*>> groups;
        // The window is added to its descendants, so its direct children form a group too. Parents
        // without placed children give empty groups, which add nothing.
        QList<QWidget*> parents = window->findChildren<QWidget*>();
        parents << window;
        for (QWidget* parent : parents) {
            QList<QWidget*> placed;
            for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (child->property("designedPlace").isValid())
                    placed << child;
            }
            groups << placed;
        }
        return groups;
    }

    // Controls placed from twips that lay apart as designed and now overlap.
    static QStringList overlaps(QWidget* window)
    {
        QStringList found;
        for (const QList<QWidget*>& placed : placedSiblings(window)) {
            for (qsizetype a = 0; a < placed.size(); ++a) {
                for (qsizetype b = a + 1; b < placed.size(); ++b) {
                    const QRect designedA = placed.at(a)->property("designedPlace").toRect();
                    const QRect designedB = placed.at(b)->property("designedPlace").toRect();
                    // Only pairs designed apart are checked; controls designed to overlap may
                    // still do so.
                    if (!designedA.intersects(designedB)
                        && placed.at(a)->geometry().intersects(placed.at(b)->geometry()))
                        found << where(placed.at(a)) + QLatin1String(" overlaps ") + where(placed.at(b));
                }
            }
        }
        return found;
    }

    // Right to left, a control designed left of another lies right of it.
    static QStringList unmirrored(QWidget* window)
    {
        QStringList found;
        // Every ordered pair is tried in both directions, so a pair swapped either way is
        // reported. This holds only for right to left: left to right, every pair designed apart
        // would be reported.
        for (const QList<QWidget*>& placed : placedSiblings(window)) {
            for (QWidget* a : placed) {
                for (QWidget* b : placed) {
                    const QRect designedA = a->property("designedPlace").toRect();
                    const QRect designedB = b->property("designedPlace").toRect();
                    if (designedA.right() < designedB.left() && a->geometry().left() <= b->geometry().right())
                        found << where(a) + QLatin1String(" is not right of ") + where(b);
                }
            }
        }
        return found;
    }

    // The unique_ptrs own the windows, so a Windows value going out of scope destroys all three.
    struct Windows
    {
        std::unique_ptr<frmCalendar> calendar;
        std::unique_ptr<frmAlarm> alarm;
        std::unique_ptr<frmCountdown> countdown;
        // The order in which checks and failure messages walk the windows.
        QList<QWidget*> all() const { return { calendar.get(), alarm.get(), countdown.get() }; }
    };
    Windows openWindows()
    {
        Windows windows;
        windows.calendar = std::make_unique<frmCalendar>(*m_services, m_preview, m_publish, AlarmWindowFactory());
        windows.calendar->openRecordSource();
        windows.alarm = std::make_unique<frmAlarm>(*m_services);
        // Given an object name so where() can name its controls.
        windows.alarm->setObjectName(QStringLiteral("frmAlarm"));
        windows.countdown = std::make_unique<frmCountdown>(m_fakes->clock.now(), 0);
        // Without this, closing the countdown would delete it under the unique_ptr that owns it.
        windows.countdown->setAttribute(Qt::WA_DeleteOnClose, false);
        for (QWidget* window : windows.all())
            window->show();
        // The clock's widest time of day.
        windows.alarm->findChild<QLabel*>(QStringLiteral("lblTime"))->setText(QStringLiteral("12:59 PM"));
        return windows;
    }

private slots:
    void init()
    {
        failOnUnexpectedWarnings();
        m_dir = std::make_unique<WorkFolder>();
        QVERIFY(m_dir->isValid());
        // Forty numbered rows follow one row with a two-word occasion type, so the grid's columns
        // are measured against filled cells.
        QList<OccasionRecord> rows { occasion(QStringLiteral("Zed"), QStringLiteral("Wedding Anniversary")) };
        for (int i = 0; i < 40; ++i)
            rows << occasion(QStringLiteral("Person %1").arg(i));
        // Written by relative name, in the current directory the work folder provides.
        writeOccasionList(QStringLiteral("Zuduza.mdb"), rows);
        m_fakes = std::make_unique<FakeServices>();
        m_services = std::make_unique<Services>(m_fakes->services());
    }
    void cleanup()
    {
        QCOMPARE(m_fakes->dialogs.unusedAnswers(), 0);
        m_services.reset();
        m_fakes.reset();
        m_dir.reset();
    }

    void captionsShowWhole_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("translation");
        QStringList translations { QString() };
        // The empty entry stands for English, with no translator installed.
        for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({ QStringLiteral("*.qm") }))
            translations << QStringLiteral(":/i18n/") + file;
        const std::pair<const char*, QFont> fonts[] { { "design font", designFont(8) },
            { "DejaVu Sans 9", QFont(QStringLiteral("DejaVu Sans"), 9) },
            { "DejaVu Sans 10", QFont(QStringLiteral("DejaVu Sans"), 10) },
            { "DejaVu Sans 11", QFont(QStringLiteral("DejaVu Sans"), 11) } };
        // Rows are each translation times the four fonts: with two .qm files present, that gives
        // twelve rows, named "language, font".
        for (const QString& translation : translations) {
            for (const auto& [name, font] : fonts) {
                const QString language
                    = translation.isEmpty() ? QStringLiteral("English") : QFileInfo(translation).baseName();
                QTest::addRow("%s, %s", qPrintable(language), name) << font << translation;
            }
        }
    }
    void captionsShowWhole()
    {
        QFETCH(QFont, font);
        QFETCH(QString, translation);
        const QFont before = QApplication::font();
        // Font and translator are in place before openWindows, so the windows are built with them.
        QApplication::setFont(font);
        QTranslator translator;
        if (!translation.isEmpty()) {
            QVERIFY(translator.load(translation));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        // Removal and restore also run when a QVERIFY returns early, so a failing row does not
        // affect the next one.
        const auto restore = qScopeGuard([&] {
            QCoreApplication::removeTranslator(&translator);
            QApplication::setFont(before);
        });
        // Qt takes the application's layout direction from the translation of QT_LAYOUT_DIRECTION
        // in the QGuiApplication context; the next line checks that the application did so.
        const bool rightToLeft = translator.translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
        QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

        const Windows windows = openWindows();
        for (QWidget* window : windows.all()) {
            const QStringList cut = cutCaptions(window);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
            const QStringList overlapping = overlaps(window);
            QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("; "))));
            if (rightToLeft) {
                const QStringList unturned = unmirrored(window);
                QVERIFY2(unturned.isEmpty(), qPrintable(unturned.join(QStringLiteral("; "))));
            }
        }
    }

    // Right to left, the fixed layouts mirror: each control lies as far from the right edge as it lay from the
    // left, also once the window has grown; Tab still follows the reading order, and the grid's first column
    // is its rightmost.
    void rightToLeftMirrors()
    {
        const QFont before = QApplication::font();
        QApplication::setFont(designFont(8));
        const auto restore = qScopeGuard([&] {
            // Auto lets the direction follow the translators again for later tests.
            QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
            QApplication::setFont(before);
        });
        // Keyed by "window/control", so the right-to-left windows can look up each control's
        // left-to-right place.
        QHash<QString, QRect> leftToRight;
        {
            const Windows windows = openWindows();
            for (QWidget* window : windows.all()) {
                for (QWidget* control : window->findChildren<QWidget*>()) {
                    if (control->property("designedPlace").isValid())
                        leftToRight.insert(where(control), control->geometry());
                }
            }
        }
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const Windows windows = openWindows();
        for (QWidget* window : windows.all()) {
            QCOMPARE(unmirrored(window), QStringList());
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (!control->property("designedPlace").isValid())
                    continue;
                const QRect ltr = leftToRight.value(where(control));
                const QRect rtl = control->geometry();
                QCOMPARE(rtl.width(), ltr.width());
                QCOMPARE(rtl.top(), ltr.top());
                // The mirrored left edge is the parent's width minus the original left edge and
                // width. For example, a parent 400 wide with a control at 20 and 100 wide gives
                // 280.
                QCOMPARE(rtl.left(), control->parentWidget()->width() - ltr.left() - ltr.width());
            }
        }

        frmAlarm& alarm = *windows.alarm;
        auto* close = alarm.findChild<QPushButton*>(QStringLiteral("cmdClose"));
        // Distance of the Close button from the window's right edge; after the window grows by 60
        // it must stay the same.
        const int fromRight = alarm.width() - close->geometry().right();
        alarm.resize(alarm.size() + QSize(60, 0));
        QCOMPARE(alarm.width() - close->geometry().right(), fromRight);

        // Key events go to the active window, so the test waits for it before pressing Tab.
        alarm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&alarm));
        auto* time = alarm.findChild<QLineEdit*>(QStringLiteral("txtAlarm1"));
        time->setFocus(Qt::TabFocusReason);
        QTest::keyClick(time, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        QCOMPARE(next->objectName(), QStringLiteral("txtMsg"));
        // The next field in tab order must lie wholly to the left, as reading order runs right to
        // left.
        QVERIFY(next->geometry().right() < time->geometry().left());

        auto* grid = windows.calendar->findChild<QTableView*>(QStringLiteral("MSFlexGrid1"));
        // Column 0 starts further right in the viewport than column 1.
        QVERIFY(grid->columnViewportPosition(0) > grid->columnViewportPosition(1));
    }
};

QTEST_MAIN(TestCaptionsFit)
#include "tst_captionsfit.moc"
