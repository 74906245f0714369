// The module that OnDemandDialogs loads: the QApplication and the Qt dialogs, started on first use.
#include "dialogs.h"

#include <QApplication>

namespace {
QApplication* application = nullptr;
QtDialogs* dialogs = nullptr;
} // namespace

// Nothing when there is no screen to show a message on.
extern "C" Q_DECL_EXPORT IDialogs* zuduzaOpenDialogs(int* argc, char** argv)
{
    if (!application) {
        // Without a screen Qt would abort the program on the first platform it cannot start. With the
        // minimal platform as the last choice it starts, and the caller writes the messages to stderr.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "xcb;wayland;minimal");
        application = new QApplication(*argc, argv);
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("minimal") || platform == QLatin1String("offscreen")) {
            // No one could see, let alone answer, a window there: a modal one would wait forever.
            delete application;
            application = nullptr;
            return nullptr;
        }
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
