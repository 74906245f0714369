// The module that OnDemandDialogs loads: the QApplication and the Qt dialogs, started on first use.
#include "qtmessages.h"
#include "terminaltext.h"

#include <QApplication>
#include <QStringList>

namespace {
QApplication* application = nullptr;
QtMessages* dialogs = nullptr;

// What Qt says while it looks for a screen: its complaints about each platform it cannot start would
// stand before Nudgeling's own message, so they are held back. Only its errors are told, and only if a
// screen was found: its warnings then are about the search (or a session without XDG_RUNTIME_DIR, which
// Qt notes and works around), and would stand as a second line beside the one the message shows.
QStringList heldMessages;
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        heldMessages << qFormatLogMessage(type, context, message);
}
} // namespace

// Nothing when there is no screen to show a message on.
extern "C" Q_DECL_EXPORT IMessages* zuduzaOpenDialogs(int* argc, char** argv)
{
    if (!application) {
        // Without a screen Qt would abort the program on the first platform it cannot start. With the
        // minimal platform as the last choice it starts, and the caller writes the messages to stderr.
        // The session's own platform comes first: a Wayland session may run an X server beside it for
        // older programs, but its own windows are Wayland's.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM",
                qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb;wayland;minimal" : "wayland;xcb;minimal");
        }
        const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
        application = new QApplication(*argc, argv);
        const QString platform = QGuiApplication::platformName();
        const bool noScreen = platform == QLatin1String("minimal") || platform == QLatin1String("offscreen");
        qInstallMessageHandler(previous);
        if (!noScreen) {
            for (const QString& message : std::as_const(heldMessages))
                writeStderrLine(message);
        }
        heldMessages.clear();
        if (noScreen) {
            // No one could see, let alone answer, a window there: a modal one would wait forever.
            delete application;
            application = nullptr;
            return nullptr;
        }
        QApplication::setApplicationName(QStringLiteral("Nudgeling"));
        dialogs = new QtMessages;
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
