#include "windowedstart.h"

#include "commandline.h"
#include "suite.h"

#include <QGuiApplication>

std::optional<int> startWindowedProgram(CommandLine& commandLine, IMessages& dialogs)
{
    const QString& name = commandLine.programName();
    // The class in WM_CLASS, which the entry's StartupWMClass names; Wayland matches the file name.
    QGuiApplication::setApplicationName(name);
    QGuiApplication::setDesktopFileName(Suite::desktopId(name));
    if (auto status = commandLine.check(QCoreApplication::arguments()))
        return status;
    if (commandLine.dataFolderAsked() && !CommandLine::enterDataFolder(dialogs))
        return 1;
    return std::nullopt;
}
