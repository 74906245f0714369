// The module that OnDemandDialogs loads: the QApplication and the Qt dialogs, started on first use.
#include "dialogs.h"

#include <QApplication>

namespace {
QApplication* application = nullptr;
QtDialogs* dialogs = nullptr;
} // namespace

extern "C" Q_DECL_EXPORT IDialogs* zuduzaOpenDialogs(int* argc, char** argv)
{
    if (!application) {
        application = new QApplication(*argc, argv);
        QApplication::setApplicationName(QStringLiteral("Nudgeling"));
        dialogs = new QtDialogs;
    }
    return dialogs;
}

extern "C" Q_DECL_EXPORT void zuduzaCloseDialogs()
{
    delete dialogs;
    dialogs = nullptr;
    delete application;
    application = nullptr;
}
