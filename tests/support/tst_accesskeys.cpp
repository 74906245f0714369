/*
 * Checks accessKeyClashes on one main window that holds push buttons, labels, a check box, a group
 * box, two menus and a child dialog, and compares its report with the exact list of clashes
 * expected. Each report line names a scope, the Alt key and every caption that shares it, giving a
 * control by its object name or, when it has none, by its class.
 */
#include "accesskeys.h"
#include "strictwarnings.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

class TestAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }

    // One window with every kind of caption: what shares a scope clashes, whatever the letter's case; what a
    // person cannot press (a label without buddy, "&&", a hidden control, another window's control) does not.
    void clashesPerScope()
    {
        QMainWindow window;
        auto* central = new QWidget(&window);
        window.setCentralWidget(central);
        // Buttons get object names so the report can name them; the unnamed controls below appear
        // in it by class, as QAction does.
        const auto button = [central](const char* name, const char* text) {
            auto* made = new QPushButton(QString::fromLatin1(text), central);
            made->setObjectName(QString::fromLatin1(name));
            return made;
        };
        button("cmdAdd", "&Add");
        auto* field = new QLineEdit(central);
        auto* withBuddy = new QLabel(QStringLiteral("&alarm"), central);
        withBuddy->setObjectName(QStringLiteral("lblAlarm"));
        withBuddy->setBuddy(field);
        new QLabel(QStringLiteral("&Add, but no buddy"), central);
        new QCheckBox(QStringLiteral("&&Add literally"), central);
        button("cmdHidden", "&Add")->hide();
        // A disabled control still counts: cmdOff and grpPrint clash on Alt+P in the expected
        // report.
        button("cmdOff", "&Print")->setEnabled(false);
        auto* group = new QGroupBox(QStringLiteral("&Print"), central);
        group->setObjectName(QStringLiteral("grpPrint"));
        button("cmdFind", "&Find");

        // Menu titles belong to the window's scope, so &File clashes with cmdFind, while the items
        // inside a menu form a scope of their own.
        QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("&Open"));
        file->addAction(QStringLiteral("&Add"))->setObjectName(QStringLiteral("mnuAdd"));
        file->addSeparator();
        file->addAction(QStringLiteral("&Other"))->setObjectName(QStringLiteral("mnuOther"));
        // The invisible &Obsolete would make a third Alt+O but is left out of the report.
        file->addAction(QStringLiteral("&Obsolete"))->setVisible(false);
        // The Help menu's &Open is in another menu's scope and clashes with nothing.
        window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&Open"));

        auto* dialog = new QDialog(&window);
        new QPushButton(QStringLiteral("&Add"), dialog);
        dialog->show();

        QCOMPARE(accessKeyClashes(&window),
            QStringList({ QStringLiteral("menu &File: Alt+O taken by QAction \"&Open\", mnuOther \"&Other\""),
                QStringLiteral("window: Alt+A taken by cmdAdd \"&Add\", lblAlarm \"&alarm\""),
                QStringLiteral("window: Alt+F taken by cmdFind \"&Find\", QAction \"&File\""),
                QStringLiteral("window: Alt+P taken by cmdOff \"&Print\", grpPrint \"&Print\"") }));
    }
};

QTEST_MAIN(TestAccessKeys)
#include "tst_accesskeys.moc"
