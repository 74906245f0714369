#include "commandline.h"
#include "frmalarm.h"
#include "realservices.h"
#include "suite.h"

#include <QApplication>

// Chimewatch: the alarm window alone; closing it ends the program.
int main(int argc, char* argv[])
{
    const QString name = QStringLiteral("Chimewatch");
    CommandLine commandLine({ name,
        QStringLiteral("A 24-hour alarm clock: messages, programs and sounds at set times, and a shutdown time. "
                       "It reads no Zuduza.mdb and keeps nothing once closed."),
        true });
    if (const auto status = commandLine.answerHelpOrVersion(argc, argv))
        return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(name);
    QApplication::setDesktopFileName(Suite::desktopId(name));
    if (const auto status = commandLine.check(QApplication::arguments()))
        return *status;

    RealServices real;
    Services services = real.services();
    // From the menu it works in the suite's data folder too, not wherever the menu happens to start it.
    if (commandLine.dataFolderAsked() && !CommandLine::enterDataFolder(services.dialogs))
        return 1;
    frmAlarm alarm(services);
    alarm.show();
    return app.exec();
}
