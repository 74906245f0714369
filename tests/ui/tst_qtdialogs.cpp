/*
 * Each test arms whenModal with a callback and then calls QtMessages or QtFileChooser. The call
 * opens a real Qt window, and inside its modal loop the callback records what the window shows and
 * ends it with a key, a click, or its accept or reject slot. Results travel out of the callback
 * through locals captured by reference. They are compared after the call returns, together with
 * the answer it gave.
 */
#include "qtfilechooser.h"
#include "qtmessages.h"
#include "strictwarnings.h"
#include "whenmodal.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// The real Qt message, input and file windows, driven from inside their own modal loops.
class TestQtDialogs : public QObject
{
    Q_OBJECT

private:
    // Shared by every test function; each call opens its own window.
    QtMessages m_dialogs;
    QtFileChooser m_files;

private slots:
    void init() { failOnUnexpectedWarnings(); }
    // Each row pairs the requested buttons and key with the standard buttons the box must show,
    // the one it must make default and the answer that must come back.
    void message_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("cancelIsDefault");
        QTest::addColumn<int>("key"); //!< 0: click the Discard button instead
        QTest::addColumn<int>("shown"); //!< the box's standard buttons
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("answer");
        const int ok = int(MessageButtons::Ok);
        const int okCancel = int(MessageButtons::OkCancel);
        const int retry = int(MessageButtons::RetryDiscardCancel);
        // Expected button sets are Qt's own flag values, compared as ints with what the box
        // reports.
        const int okOnly = QMessageBox::Ok;
        const int both = QMessageBox::Ok | QMessageBox::Cancel;
        const int three = QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel;
        const int enter = Qt::Key_Return;
        const int escape = Qt::Key_Escape;
        QTest::newRow("OK alone, Enter") << ok << false << enter << okOnly << int(QMessageBox::Ok)
                                         << int(MessageAnswer::Ok);
        // With OK alone there is nothing to cancel, so Escape also answers Ok.
        QTest::newRow("OK alone, Escape")
            << ok << false << escape << okOnly << int(QMessageBox::Ok) << int(MessageAnswer::Ok);
        QTest::newRow("OK default, Enter")
            << okCancel << false << enter << both << int(QMessageBox::Ok) << int(MessageAnswer::Ok);
        // cancelIsDefault makes Cancel the default button, so Enter answers Cancel.
        QTest::newRow("Cancel default, Enter")
            << okCancel << true << enter << both << int(QMessageBox::Cancel) << int(MessageAnswer::Cancel);
        // Escape answers Cancel even while OK is the default.
        QTest::newRow("Escape cancels") << okCancel << false << escape << both << int(QMessageBox::Ok)
                                        << int(MessageAnswer::Cancel);
        QTest::newRow("Retry default, Enter")
            << retry << false << enter << three << int(QMessageBox::Retry) << int(MessageAnswer::Retry);
        QTest::newRow("Retry, Escape cancels")
            << retry << false << escape << three << int(QMessageBox::Retry) << int(MessageAnswer::Cancel);
        // Key 0 clicks Discard instead of pressing a key; Retry stays the default.
        QTest::newRow("Discard clicked") << retry << false << 0 << three << int(QMessageBox::Retry)
                                         << int(MessageAnswer::Discard);
    }
    void message()
    {
        QFETCH(int, buttons);
        QFETCH(bool, cancelIsDefault);
        QFETCH(int, key);
        QFETCH(int, shown);
        QFETCH(int, defaultButton);
        QFETCH(int, answer);
        // These are filled inside the modal loop and checked after message returns, when the box
        // is gone.
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons standardButtons;
        QMessageBox::StandardButton defaultShown = QMessageBox::NoButton;
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            standardButtons = box->standardButtons();
            // defaultButton gives a push button; standardButton maps it back to the flag the row
            // expects.
            defaultShown = box->standardButton(box->defaultButton());
            if (key == 0)
                QTest::mouseClick(box->button(QMessageBox::Discard), Qt::LeftButton);
            else
                QTest::keyClick(box, Qt::Key(key));
        });
        // The title is left empty, and the box shows Brightdate in its place, as checked below.
        MessageRequest request { QStringLiteral("Are you sure?"), {}, MessageButtons(buttons), MessageIcon::Question };
        request.cancelIsDefault = cancelIsDefault;
        QCOMPARE(int(m_dialogs.message(request)), answer);
        QCOMPARE(title, QStringLiteral("Brightdate"));
        QCOMPARE(text, QStringLiteral("Are you sure?"));
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(int(standardButtons), shown);
        QCOMPARE(int(defaultShown), defaultButton);
    }

    // A button that says what it does answers as OK.
    void okButtonWithItsOwnWords()
    {
        QStringList captions;
        whenModal([&](QWidget* modal) {
            // The ampersand that marks an access key is dropped before the captions are compared.
            for (const QAbstractButton* button : modal->findChildren<QPushButton*>())
                captions << button->text().remove(QLatin1Char('&'));
            QTest::keyClick(modal, Qt::Key_Return);
        });
        MessageRequest request { QStringLiteral("Create it?"), {}, MessageButtons::OkCancel };
        request.okCaption = QStringLiteral("Create");
        // Enter answering Ok shows that the Create button is the default and stands for OK.
        QCOMPARE(m_dialogs.message(request), MessageAnswer::Ok);
        // Sorted so the check does not rest on the order in which findChildren returns the
        // buttons.
        captions.sort();
        QCOMPARE(captions, (QStringList { "Cancel", "Create" }));
    }

    // A second button beside OK answers for itself; Enter and Escape both answer OK.
    void alternativeBesideOk_data()
    {
        QTest::addColumn<int>("key"); //!< 0: click the second button
        QTest::addColumn<int>("answer");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(MessageAnswer::Ok);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(MessageAnswer::Ok);
        QTest::newRow("second button clicked") << 0 << int(MessageAnswer::Alternative);
    }
    void alternativeBesideOk()
    {
        QFETCH(int, key);
        QFETCH(int, answer);
        QStringList captions;
        whenModal([&](QWidget* modal) {
            QAbstractButton* alternative = nullptr;
            for (QAbstractButton* button : modal->findChildren<QPushButton*>()) {
                captions << button->text().remove(QLatin1Char('&'));
                // Any button not captioned OK is taken as the second one; the caption check below
                // confirms there are just two.
                if (captions.constLast() != QLatin1String("OK"))
                    alternative = button;
            }
            if (key == 0 && alternative)
                QTest::mouseClick(alternative, Qt::LeftButton);
            else
                QTest::keyClick(modal, Qt::Key(key));
        });
        MessageRequest request { QStringLiteral("Tea at 2:30 PM"), {}, MessageButtons::OkAlternative };
        request.alternativeCaption = QStringLiteral("Snooze 10 Minutes");
        QCOMPARE(int(m_dialogs.message(request)), answer);
        captions.sort();
        QCOMPARE(captions, (QStringList { "OK", "Snooze 10 Minutes" }));
    }

    void systemModalStaysOnTop()
    {
        // Runs the same request twice, once as an ordinary box and once as a system-modal one.
        for (const bool systemModal : { false, true }) {
            Qt::WindowFlags flags;
            QString title;
            whenModal([&](QWidget* modal) {
                flags = modal->windowFlags();
                title = modal->windowTitle();
                QTest::keyClick(modal, Qt::Key_Return);
            });
            // The second member is the title; it replaces Brightdate in both runs.
            MessageRequest request { QStringLiteral("Tea at 2:30 PM"), QStringLiteral("Own title") };
            request.systemModal = systemModal;
            QCOMPARE(m_dialogs.message(request), MessageAnswer::Ok);
            // Only a system-modal request keeps the box above other windows.
            QCOMPARE(bool(flags & Qt::WindowStaysOnTopHint), systemModal);
            QCOMPARE(title, QStringLiteral("Own title"));
        }
    }

    void inputTitleAndCancel()
    {
        QString title;
        whenModal([&](QWidget* modal) {
            title = modal->windowTitle();
            QTest::keyClicks(modal->findChild<QLineEdit*>(), QStringLiteral("typed"));
            // Escape throws the typed text away, so the answer is empty.
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QCOMPARE(m_dialogs.input(QStringLiteral("Copy to:")), QString());
        QCOMPARE(title, QStringLiteral("Brightdate"));

        whenModal([&](QWidget* modal) {
            QTest::keyClicks(modal->findChild<QLineEdit*>(), QStringLiteral("typed"));
            // The same typing ended with Return comes back unchanged.
            QTest::keyClick(modal, Qt::Key_Return);
        });
        QCOMPARE(m_dialogs.input(QStringLiteral("Copy to:")), QStringLiteral("typed"));
    }

    // The request's filter first, then every file, since Linux programs carry no ".exe"; the preset name is
    // selected; OK gives the full path, Escape nothing.
    void fileOpen()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString chosen = dir.filePath(QStringLiteral("alarm tool"));
        // The file must exist to be accepted; its name has no ending.
        QFile file(chosen);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QStringList filters;
        QString shownName;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            filters = dialog->nameFilters();
            shownName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            // Invoked by name as the dialog's accept slot, this takes the preset name that is
            // shown.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // The filter is written as a description and a pattern separated by a bar; the dialog
        // shows the description with the pattern in brackets, and All files is added after it.
        const std::optional<QString> picked = m_files.openFile(
            FileOpenRequest { chosen, QStringLiteral("Program Files (*.exe)|*.exe"), QString(), false });
        QCOMPARE(filters, (QStringList { "Program Files (*.exe)", "All files (*)" }));
        QCOMPARE(shownName, QStringLiteral("alarm tool"));
        QCOMPARE(picked, std::optional<QString>(chosen));

        // Escape gives no path at all, not an empty one.
        whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        QCOMPARE(m_files.openFile(
                     FileOpenRequest { QString(), QStringLiteral("Wav Files (*.wav)|*.wav;"), QString(), false }),
            std::nullopt);
    }

    // Linux programs carry no ".exe": under the first filter the picker lists the files that may be run beside
    // those the patterns name, whatever the case of their names; under "All files", everything.
    void fileOpenExecutables()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A folder stays listed under every filter, as the expected lists show.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("tools")));
        for (const char* name : { "alarm tool", "SETUP.EXE", "notes.txt" }) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            // Each file is left empty and is closed when its QFile goes out of scope.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Only alarm tool gets the execute bit; notes.txt has neither that bit nor a matching
        // name, so the first filter leaves it out.
        QVERIFY(QFile::setPermissions(
            dir.filePath(QStringLiteral("alarm tool")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        // Rows the filter rules out may stay in the view but disabled, so only enabled rows count;
        // a missing view gives an empty list.
        const auto listed = [](QFileDialog* dialog) {
            const auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
            QStringList names;
            for (int row = 0; view && row < view->model()->rowCount(view->rootIndex()); ++row) {
                const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
                if (index.flags().testFlag(Qt::ItemIsEnabled))
                    names << index.data().toString();
            }
            names.sort();
            return names;
        };
        QStringList programs;
        QStringList everything;
        whenModal([&](QWidget* modal) {
            // A check that fails here must still end the dialog's loop.
            const auto close = qScopeGuard([modal] { QMetaObject::invokeMethod(modal, "reject"); });
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            const QStringList expected { "SETUP.EXE", "alarm tool", "tools" };
            // QTRY_COMPARE keeps retrying, since the dialog fills in a folder's files some time
            // after it opens rather than at once.
            QTRY_COMPARE(listed(dialog), expected);
            // Read again after the wait, so the stored list is the settled one.
            programs = listed(dialog);
            // Chosen as a person does, in the list of filters.
            auto* filterList = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            filterList->setFocus();
            // Down moves from the first filter to the next one, All files.
            QTest::keyClick(filterList, Qt::Key_Down);
            // Four enabled entries mean the new filter has taken effect.
            QTRY_COMPARE(listed(dialog).size(), 4);
            everything = listed(dialog);
        });
        FileOpenRequest request { QString(), QStringLiteral("Program Files (*.exe)|*.exe"), dir.path(), true };
        // The guard's reject ends the dialog, so no path comes back.
        QCOMPARE(m_files.openFile(request), std::nullopt);
        QCOMPARE(programs, (QStringList { "SETUP.EXE", "alarm tool", "tools" }));
        QCOMPARE(everything, (QStringList { "SETUP.EXE", "alarm tool", "notes.txt", "tools" }));
    }

    // The dialog opens in the folder asked for; a preset path from elsewhere shows by its name.
    void fileOpenInFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString folder;
        QString shownName;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            folder = dialog->directory().absolutePath();
            shownName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            QMetaObject::invokeMethod(dialog, "reject");
        });
        // The preset path lies in the current directory, not the requested folder; the dialog
        // still opens in the folder and shows only the name x.
        const FileOpenRequest request { QDir::current().filePath(QStringLiteral("x")),
            QStringLiteral("Wav Files (*.wav)|*.wav;"), dir.path(), false };
        QCOMPARE(m_files.openFile(request), std::nullopt);
        // Both sides are made absolute, since the dialog reports its directory that way.
        QCOMPARE(folder, QDir(dir.path()).absolutePath());
        QCOMPARE(shownName, QStringLiteral("x"));
    }

    // A name typed without an ending gets the request's; Escape gives nothing.
    void fileSave()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList filters;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            filters = dialog->nameFilters();
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            // A name typed without an ending, as a person would type it.
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("birthdays"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // The trailing bar adds no filter entry: only the given filter and All files are shown.
        const FileSaveRequest request { dir.filePath(QStringLiteral("Zuduza.ics")),
            QStringLiteral("Calendar (iCalendar)|*.ics|"), QStringLiteral("ics") };
        // The third member supplies the ending, giving birthdays.ics in the preset file's folder.
        QCOMPARE(m_files.saveFile(request), std::optional<QString>(dir.filePath(QStringLiteral("birthdays.ics"))));
        QCOMPARE(filters, (QStringList { "Calendar (iCalendar) (*.ics)", "All files (*)" }));

        whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        // The same request ended with Escape gives no path.
        QCOMPARE(m_files.saveFile(request), std::nullopt);
    }
};

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
