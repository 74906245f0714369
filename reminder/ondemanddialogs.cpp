/*
 * Carries messages to the dialogs module, which is loaded by the first message or onScreen() call.
 * Without the module or a screen, each message falls back to the terminal and every answer is Ok
 * or an empty string.
 */
#include "ondemanddialogs.h"

#include "terminaltext.h"

OnDemandDialogs::OnDemandDialogs(int& argc, char** argv)
    : m_dialogs(argc,
        argv,
        { "libnudgelingdialogs.so", "zuduzaOpenDialogs", "zuduzaCloseDialogs",
            //: on the terminal; %1 why
            { "Terminal", QT_TRANSLATE_NOOP("Terminal", "Nudgeling: cannot show a message window: %1") },
            { "Terminal",
                QT_TRANSLATE_NOOP("Terminal", "Nudgeling: there is no screen to show a message window on.") } })
{
}

bool OnDemandDialogs::onScreen()
{
    return m_dialogs.get() != nullptr;
}

MessageAnswer OnDemandDialogs::showMessage(const MessageRequest& request)
{
    if (IMessages* real = m_dialogs.get())
        return real->message(request);
    // A failure is on stderr already: Nudgeling writes each one there as it reports it.
    if (request.icon != MessageIcon::Critical)
        writeStderrLine(request.title + QStringLiteral(": ") + request.text);
    // Without a window nobody can answer, so Ok is the answer given.
    return MessageAnswer::Ok;
}

QString OnDemandDialogs::showInput(const QString& prompt, const QString& title)
{
    if (IMessages* real = m_dialogs.get())
        return real->input(prompt, title);
    // No window to ask in: the input is empty.
    return QString();
}
