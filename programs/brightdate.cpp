#include "commandline.h"
#include "frmalarm.h"
#include "frmcalendar.h"
#include "importpreviewdialog.h"
#include "keychainsecretstore.h"
#include "publishdialog.h"
#include "realservices.h"
#include "terminationsignals.h"
#include "translations.h"
#include "windowedstart.h"

#include <QApplication>

// Brightdate: the calendar window, and beside it the alarm window on request. The program ends when
// its last window has closed, so an open alarm window keeps it running.
int main(int argc, char* argv[])
{
    CommandLine commandLine({ QStringLiteral("Brightdate"),
        //: --help
        Translations::text("CommandLine",
            QT_TRANSLATE_NOOP("CommandLine",
                "Lists and edits yearly occasions (birthdays, anniversaries), kept in "
                "Zuduza.mdb in the current folder.")),
        true });
    if (const auto status = commandLine.answerHelpOrVersion(argc, argv))
        return *status;
    // A mistake is told before Qt looks for a screen, which it would abort the program without.
    if (const auto status = commandLine.checkBeforeApplication(argc, argv))
        return *status;

    QApplication app(argc, argv);
    installTranslations(app);
    QApplication::setQuitOnLastWindowClosed(true);
    RealServices real;
    Services services = real.services();
    if (const auto status = startWindowedProgram(commandLine, services.dialogs))
        return *status;

    QtImportPreview importPreview;
    KeychainSecretStore secrets;
    QtPublishWindow publishWindow(services, secrets);
    frmCalendar calendar(services, importPreview, publishWindow, [&services] { return new frmAlarm(services); });

    // A kill or the end of the session closes the calendar as its Exit does, with nobody left to ask:
    // the change being typed is saved, or written to stderr. Then the program ends, alarm window and all.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &calendar, [&calendar](int signal) {
        calendar.closeUnattended();
        QApplication::closeAllWindows();
        QCoreApplication::exit(128 + signal);
    });

    calendar.show();
    // The record source opens once the window has loaded, so its first paint shows the filled grid.
    calendar.openRecordSource();
    // A signal that came while the opening asked something has already closed everything.
    const int result = termination.received() != 0 ? 128 + termination.received() : app.exec();
    delete calendar.alarmWindow(); // still open only when the session ended under it
    return result;
}
