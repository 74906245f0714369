#include "nudgeling.h"
#include "clock.h"
#include "dialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nudgeling"));
    SystemClock clock;
    QtDialogs dialogs;
    Nudgeling window(clock, dialogs);
    return window.load() == Nudgeling::Result::Finished ? 0 : 1;
}
