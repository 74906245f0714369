#include "desktopshell.h"

#include "programshell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

// A bare name such as "xclock" is looked up on PATH, as the Windows shell finds programs by name.
QString resolveProgram(const QString& file)
{
    if (file.contains(QLatin1Char('/')))
        return {};
    return QStandardPaths::findExecutable(file);
}

} // namespace

bool DesktopShell::open(const QString& name, const QString& workingDirectory)
{
    // Fields start as a single space, so a typed name often carries one; a file named so is all but unheard of.
    const QString file = QFileInfo::exists(name) ? name : name.trimmed();
    if (file.isEmpty())
        return false;

    const QFileInfo info(file);
    if (info.exists()) {
        if (info.isFile() && info.isExecutable())
            return ProgramShell().open(file, workingDirectory);
        // openUrl answers true for a missing file (xdg-open reports nothing back), hence the existence check above.
        return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    }

    const QString program = resolveProgram(file);
    if (program.isEmpty())
        return false;
    return ProgramShell().open(program, workingDirectory);
}
