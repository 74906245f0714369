#include "commandline.h"
#include "frmalarm.h"
#include "realservices.h"
#include "terminationsignals.h"
#include "translations.h"
#include "windowedstart.h"

#include <QApplication>

// Chimewatch: the alarm window alone; closing it ends the program. Started from the menu it works in
// the suite's data folder too, not wherever the menu happens to start it.
int main(int argc, char* argv[])
{
    CommandLine commandLine({ QStringLiteral("Chimewatch"),
        //: --help
        Translations::text("CommandLine",
            QT_TRANSLATE_NOOP("CommandLine",
                "A 24-hour alarm clock: messages, programs and sounds at set times, and a shutdown time. "
                "It reads no Zuduza.mdb, and keeps its alarms once closed only when Brightdate's Options > "
                "Keep Alarms is on.")),
        true });
    if (const auto status = commandLine.answerHelpOrVersion(argc, argv))
        return *status;
    // A mistake is told before Qt looks for a screen, which it would abort the program without.
    if (const auto status = commandLine.checkBeforeApplication(argc, argv))
        return *status;

    QApplication app(argc, argv);
    installTranslations(app);
    RealServices real;
    Services services = real.services();
    if (const auto status = startWindowedProgram(commandLine, services.dialogs))
        return *status;

    frmAlarm alarm(services);

    // A kill or the end of the session closes the window as its own button does.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &alarm, [](int signal) {
        QApplication::closeAllWindows();
        QCoreApplication::exit(128 + signal);
    });

    alarm.show();
    return app.exec();
}
