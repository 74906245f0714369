#include "frmalarm.h"
#include "realservices.h"

#include <QApplication>

// Chimewatch: the alarm window alone; closing it ends the program.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Chimewatch"));

    RealServices real;
    Services services = real.services();
    frmAlarm alarm(services);
    alarm.show();
    return app.exec();
}
