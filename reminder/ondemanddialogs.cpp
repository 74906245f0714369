#include "ondemanddialogs.h"

#include "programfiles.h"
#include "terminaltext.h"
#include "translations.h"

#include <QCoreApplication>

namespace {
using OpenDialogs = IMessages* (*)(int*, char**);
using CloseDialogs = void (*)();
} // namespace

OnDemandDialogs::OnDemandDialogs(int& argc, char** argv)
    : m_argc(argc)
    , m_argv(argv)
{
}

OnDemandDialogs::~OnDemandDialogs()
{
    if (!m_dialogs)
        return;
    if (auto close = reinterpret_cast<CloseDialogs>(m_module.resolve("zuduzaCloseDialogs")))
        close();
}

IMessages* OnDemandDialogs::dialogs()
{
    if (m_dialogs || m_unavailable)
        return m_dialogs;
    // Tried once: the messages of a run without windows all go to stderr.
    m_unavailable = true;
    m_module.setFileName(ProgramFiles::moduleFile(QStringLiteral("libnudgelingdialogs.so")));
    auto open = reinterpret_cast<OpenDialogs>(m_module.resolve("zuduzaOpenDialogs"));
    if (!open) {
        //: on the terminal; %1 why
        writeStderrLine(
            Translations::text("Terminal", QT_TRANSLATE_NOOP("Terminal", "Nudgeling: cannot show a message window: %1"))
                .arg(m_module.errorString()));
        return nullptr;
    }
    m_dialogs = open(&m_argc, m_argv);
    // The module's application object is new: the standard buttons speak the desktop's language too.
    if (m_dialogs && QCoreApplication::instance())
        installTranslations(*QCoreApplication::instance());
    if (!m_dialogs)
        writeStderrLine(Translations::text(
            "Terminal", QT_TRANSLATE_NOOP("Terminal", "Nudgeling: there is no screen to show a message window on.")));
    m_unavailable = !m_dialogs;
    return m_dialogs;
}

MessageAnswer OnDemandDialogs::showMessage(const MessageRequest& request)
{
    if (IMessages* real = dialogs())
        return real->message(request);
    // A failure is on stderr already: Nudgeling writes each one there as it reports it.
    if (request.icon != MessageIcon::Critical)
        writeStderrLine(request.title + QStringLiteral(": ") + request.text);
    return MessageAnswer::Ok;
}

QString OnDemandDialogs::showInput(const QString& prompt, const QString& title)
{
    if (IMessages* real = dialogs())
        return real->input(prompt, title);
    return QString();
}
