#include "ondemanddialogs.h"

#include "suite.h"
#include "terminaltext.h"

#include <QDir>
#include <QFileInfo>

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

QString OnDemandDialogs::moduleFileName()
{
    // No QCoreApplication exists before the GUI starts, so the program's folder comes from the kernel.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QDir programs = QFileInfo(program).absoluteDir();
    const QString name = QStringLiteral("libnudgelingdialogs.so");
    // The build folder keeps it beside the program, an installed suite in its private library folder.
    QString beside = programs.filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(programs.filePath(Suite::kModuleFolderFromPrograms + QLatin1Char('/') + name));
}

IMessages* OnDemandDialogs::dialogs()
{
    if (m_dialogs || m_unavailable)
        return m_dialogs;
    // Tried once: the messages of a run without windows all go to stderr.
    m_unavailable = true;
    m_module.setFileName(moduleFileName());
    auto open = reinterpret_cast<OpenDialogs>(m_module.resolve("zuduzaOpenDialogs"));
    if (!open) {
        writeStderrLine(QStringLiteral("Nudgeling: cannot show a message window: ") + m_module.errorString());
        return nullptr;
    }
    m_dialogs = open(&m_argc, m_argv);
    if (!m_dialogs)
        writeStderrLine(QStringLiteral("Nudgeling: there is no screen to show a message window on."));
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
