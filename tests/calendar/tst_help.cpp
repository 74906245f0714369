/*
 * Tests the help viewer and the command that opens it. HelpBrowser creates a HelpWindow on demand
 * and keeps it only until that window closes. The window's QTextBrowser shows pages from the
 * qrc:/help resources, with Back, Forward and Contents actions on its toolbar. showHelpContents is
 * tested through FakeServices: a fake viewer result drives whether a message dialog appears and
 * what it says. Every test must close the windows it opens, because cleanup requires that no
 * top-level widget is left.
 */
#include "commands.h"
#include "fakeservices.h"
#include "helpbrowser.h"
#include "helpwindow.h"
#include "passrecord.h"
#include "strictwarnings.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }
    // Runs after each test; QTRY_VERIFY polls because closed windows may be deleted later from the
    // event loop, not at once.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void contentsOpenInTheHelpWindow()
    {
        HelpBrowser viewer;
        QString error;

        // There is no parent widget; the error text is written only when showing fails.
        QVERIFY(viewer.showContents(nullptr, &error));

        HelpWindow* window = viewer.window();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->objectName(), QStringLiteral("helpBrowser"));
        QCOMPARE(window->pages()->source(), QUrl(QStringLiteral("qrc:/help/index.html")));
        QCOMPARE(window->windowTitle(), QStringLiteral("Brightdate Help"));
        QVERIFY(window->pages()->toPlainText().contains(QStringLiteral("Nudgeling")));

        // Shown again, it is the same window; closed, it is gone and the next showing makes a new one.
        QVERIFY(viewer.showContents(nullptr, &error));
        QCOMPARE(viewer.window(), window);
        window->close();
        // Polled, since the viewer forgets its window only once the close has been processed.
        QTRY_VERIFY(!viewer.window());
        QVERIFY(viewer.showContents(nullptr, &error));
        QVERIFY(viewer.window());
        // Closed here so that cleanup finds no window left over.
        viewer.window()->close();
    }

    // Back, Forward and Contents on the toolbar, each enabled only where it leads somewhere; Escape closes.
    // The title names the help on every page.
    void toolbarNavigatesAndEscapeCloses()
    {
        HelpBrowser viewer;
        QString error;
        QVERIFY(viewer.showContents(nullptr, &error));
        HelpWindow* window = viewer.window();
        QTextBrowser* pages = window->pages();
        auto* toolbar = window->findChild<QToolBar*>(QStringLiteral("helpToolbar"));
        QVERIFY(toolbar);
        QStringList captions;
        for (QAction* action : toolbar->actions())
            captions << action->text();
        // Order matters as well as the captions: Back, Forward, Contents from left to right.
        QCOMPARE(captions, (QStringList { "Back", "Forward", "Contents" }));
        auto action = [window](const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); };
        QCOMPARE(action("helpBack")->shortcut(), QKeySequence(QKeySequence::Back));
        QCOMPARE(action("helpForward")->shortcut(), QKeySequence(QKeySequence::Forward));
        auto press
            = [toolbar](QAction* pressed) { QTest::mouseClick(toolbar->widgetForAction(pressed), Qt::LeftButton); };
        const QUrl contents(QStringLiteral("qrc:/help/index.html"));
        const QUrl calendar(QStringLiteral("qrc:/help/calendar.html"));
        const QUrl backup(QStringLiteral("qrc:/help/backup.html"));

        QVERIFY(!action("helpBack")->isEnabled());
        QVERIFY(!action("helpForward")->isEnabled());
        // History is now index, calendar, backup, so Back is enabled and Forward is not.
        pages->setSource(calendar); // as a link does
        pages->setSource(backup);
        QCOMPARE(window->windowTitle(), QStringLiteral("Brightdate Help"));
        press(action("helpBack"));
        QCOMPARE(pages->source(), calendar);
        QVERIFY(action("helpForward")->isEnabled());
        press(action("helpForward"));
        QCOMPARE(pages->source(), backup);
        QVERIFY(!action("helpForward")->isEnabled());
        // Contents adds the index as a new entry after backup, which drops any forward entries, so
        // the Back below returns to backup.
        press(action("helpContents"));
        QCOMPARE(pages->source(), contents);
        press(action("helpBack"));
        QCOMPARE(pages->source(), backup);
        QCOMPARE(window->windowTitle(), QStringLiteral("Brightdate Help"));

        // Without a mouse: Alt+Left goes back, Alt+Home to the contents, as in a web browser.
        QApplication::setActiveWindow(window);
        // Key shortcuts only reach the window once it is active.
        QVERIFY(QTest::qWaitForWindowActive(window));
        // From backup (history index, calendar, backup, index), Alt+Left goes one step back to
        // calendar.
        QTest::keyClick(pages, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(pages->source(), calendar);
        QTest::keyClick(pages, Qt::Key_Home, Qt::AltModifier);
        QCOMPARE(pages->source(), contents);
        QTest::keyClick(pages, Qt::Key_Escape);
        QTRY_VERIFY(!viewer.window());
    }

    // The page on missed occasions names the file Nudgeling keeps its passes in, below XDG_STATE_HOME.
    void remindersPageNamesTheStateFile()
    {
        // Kept so that later tests see the environment as it was.
        const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
        qputenv("XDG_STATE_HOME", "/STATE");
        // With the variable set to "/STATE", the path starts with those six characters; cutting
        // them off leaves the part below. For example, "/STATE/a/b" gives "/a/b".
        const QString below = PassRecord::filePath().mid(int(qstrlen("/STATE")));
        qputenv("XDG_STATE_HOME", stateHome);
        QFile page(QStringLiteral(":/help/reminders.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        // simplified() folds line breaks and runs of spaces into single spaces, so a code element
        // wrapped across lines in the HTML still matches.
        const QString text = QString::fromUtf8(page.readAll()).simplified();
        QVERIFY2(text.contains(QStringLiteral("<code>$XDG_STATE_HOME") + below + QStringLiteral("</code>")),
            qPrintable(below));
    }

    void everyPageAndLinkResolves()
    {
        // Every HTML page compiled into the :/help resource directory.
        const QStringList pages = QDir(QStringLiteral(":/help")).entryList({ QStringLiteral("*.html") });
        QVERIFY(pages.contains(QStringLiteral("index.html")));
        QVERIFY(pages.size() >= 4);
        HelpBrowser viewer;
        QString error;
        QVERIFY(viewer.showContents(nullptr, &error));
        QTextBrowser* window = viewer.window()->pages();

        for (const QString& page : pages) {
            const QUrl pageUrl(QStringLiteral("qrc:/help/") + page);
            window->setSource(pageUrl);
            QVERIFY2(!window->documentTitle().isEmpty() && window->documentTitle() != QStringLiteral("Page not found"),
                qPrintable(page));
            // Every link of the page leads to a page that exists, and to an anchor on it.
            QStringList links;
            // Walks each fragment of each block of the rendered document and collects each
            // distinct link target once.
            for (QTextBlock block = window->document()->begin(); block.isValid(); block = block.next()) {
                for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                    const QString href = fragment.fragment().charFormat().anchorHref();
                    if (!href.isEmpty() && !links.contains(href))
                        links << href;
                }
            }
            // The contents page must link to at least ten distinct targets.
            QVERIFY2(page != QStringLiteral("index.html") || links.size() >= 10, qPrintable(links.join(' ')));
            for (const QString& link : links) {
                // Relative links resolve against the page, e.g. "calendar.html#x" on
                // qrc:/help/index.html gives qrc:/help/calendar.html with fragment x.
                const QUrl target = pageUrl.resolved(QUrl(link));
                // Only links into the resources pass; any other scheme fails the test.
                QVERIFY2(target.scheme() == QStringLiteral("qrc"), qPrintable(link));
                // The URL path /help/calendar.html becomes the resource file :/help/calendar.html.
                QFile file(QLatin1Char(':') + target.path());
                QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(page + QStringLiteral(" -> ") + link));
                if (target.hasFragment()) {
                    // The anchor is found by searching the raw HTML for name="x". An anchor given
                    // only as an id attribute would not count.
                    const QByteArray anchor = "name=\"" + target.fragment().toUtf8() + '"';
                    QVERIFY2(file.readAll().contains(anchor), qPrintable(page + QStringLiteral(" -> ") + link));
                }
            }
        }
        viewer.window()->close();
    }

    void missingPageIsReportedInTheWindow()
    {
        // Starts at a page that is not in the resources.
        HelpBrowser viewer(QUrl(QStringLiteral("qrc:/help/missing.html")));
        QString error;

        QVERIFY(viewer.showContents(nullptr, &error));

        HelpWindow* window = viewer.window();
        QVERIFY(window);
        QCOMPARE(window->pages()->documentTitle(), QStringLiteral("Page not found"));
        // The error page names the URL it could not load.
        QVERIFY(window->pages()->toPlainText().contains(QStringLiteral("qrc:/help/missing.html")));
        window->close();
    }

    void commandShowsTheContents_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::newRow("shown") << true << QString() << QString();
        // A failure with a reason shows that reason word for word.
        QTest::newRow("viewer failed") << false << "No help viewer is available."
                                       << "No help viewer is available.";
        // A failure with an empty reason falls back to a generic text.
        QTest::newRow("viewer failed without a reason") << false << QString() << "The help could not be shown.";
    }
    void commandShowsTheContents()
    {
        QFETCH(bool, shown);
        QFETCH(QString, failure);
        QFETCH(QString, message);
        FakeServices fakes;
        fakes.helpViewer.result = shown;
        fakes.helpViewer.failure = failure;
        if (!message.isEmpty())
            fakes.dialogs.answerMessage(MessageAnswer::Ok);
        Services services = fakes.services();
        QWidget window;

        showHelpContents(&window, services);

        // The viewer is asked exactly once, with the calling window as owner.
        QCOMPARE(fakes.helpViewer.owners, QList<QWidget*> { &window });
        if (message.isEmpty()) {
            QVERIFY(fakes.dialogs.messages.isEmpty());
        } else {
            QCOMPARE(fakes.dialogs.messages.size(), 1);
            const MessageRequest& request = fakes.dialogs.messages.first();
            QCOMPARE(request.text, message);
            QCOMPARE(request.title, QStringLiteral("Brightdate"));
            QCOMPARE(request.buttons, MessageButtons::Ok);
            QCOMPARE(request.icon, MessageIcon::None);
        }
        QCOMPARE(fakes.dialogs.unusedAnswers(), 0);
    }
};

// Creates the application object and runs each private slot as a test, calling init before it and
// cleanup after it.
QTEST_MAIN(TestHelp)
#include "tst_help.moc"
