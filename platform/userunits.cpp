#include "userunits.h"

#include "translations.h"
#include "xdgbase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace UserUnits {

namespace {

bool hasControl(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// Qt reads a file name's bytes that are not UTF-8 as U+FFFD; written into a unit, which systemd reads as
// UTF-8, the path would name another folder, one that is not there.
bool lostBytes(const QString& path)
{
    return path.contains(QChar::ReplacementCharacter);
}

} // namespace

QString unitFolder()
{
    const QString base = XdgBase::configHome();
    if (base.isEmpty())
        return QString();
    return base + QStringLiteral("/systemd/user");
}

QString unitPath(const QString& name)
{
    return unitFolder() + QLatin1Char('/') + name;
}

QString specifierEscaped(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('%'), QStringLiteral("%%"));
}

QString execProgram(const QString& program)
{
    // Within double quotes a space is part of the word; quotes and backslashes are refused beforehand.
    return QLatin1Char('"') + specifierEscaped(program) + QLatin1Char('"');
}

QString unrepresentable(const QString& program, const QString& workingDirectory)
{
    for (const QString& path : { program, workingDirectory }) {
        if (lostBytes(path))
            return
                //: %1 the path, its bytes that are not UTF-8 shown as a replacement character
                Translations::text("Desktop",
                    QT_TRANSLATE_NOOP("Desktop",
                        "systemd cannot be given a path that holds bytes that are not "
                        "UTF-8: %1"))
                    .arg(path);
    }
    if (hasControl(program) || program.contains(QLatin1Char('"')) || program.contains(QLatin1Char('\''))
        || program.contains(QLatin1Char('\\')))
        return
            //: %1 the program's path
            Translations::text("Desktop",
                QT_TRANSLATE_NOOP("Desktop",
                    "systemd cannot start a program whose path holds a quote, a backslash or a control "
                    "character: %1"))
                .arg(program);
    if (hasControl(workingDirectory) || workingDirectory.endsWith(QLatin1Char('\\'))
        || (!workingDirectory.isEmpty() && workingDirectory.back().isSpace()))
        return
            //: %1 the folder's path
            Translations::text("Desktop",
                QT_TRANSLATE_NOOP("Desktop",
                    "systemd cannot start a program in a folder whose path holds a control character or "
                    "ends in a space or a backslash: %1"))
                .arg(workingDirectory);
    return QString();
}

QByteArray timerText(const QString& description, const QTime& at)
{
    // Persistent: a day whose time passed while the machine slept or was off gets its pass at the next chance.
    return QStringLiteral("[Unit]\n"
                          "Description=%1\n"
                          "\n"
                          "[Timer]\n"
                          "OnCalendar=*-*-* %2:00\n"
                          "Persistent=true\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=timers.target\n")
        .arg(specifierEscaped(description), at.toString(QStringLiteral("HH:mm")))
        .toUtf8();
}

QByteArray serviceText(const QString& description, const QString& program, const QString& workingDirectory)
{
    // WorkingDirectory takes the rest of the line as the path, unquoted; only its specifiers are read.
    return QStringLiteral("[Unit]\n"
                          "Description=%1\n"
                          "\n"
                          "[Service]\n"
                          "Type=exec\n"
                          "ExecStart=%2\n"
                          "WorkingDirectory=%3\n")
        .arg(specifierEscaped(description), execProgram(program), specifierEscaped(workingDirectory))
        .toUtf8();
}

bool writeUnit(const QString& name, const QByteArray& text, QString* error)
{
    const QString folder = unitFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        if (error && folder.isEmpty()) {
            *error = XdgBase::noFolderReason();
        } else if (error) {
            //: %1 the folder's path
            *error = Translations::text("Desktop", QT_TRANSLATE_NOOP("Desktop", "The folder %1 cannot be made."))
                         .arg(folder);
        }
        return false;
    }
    QSaveFile file(unitPath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0 || !file.commit()) {
        if (error)
            *error =
                //: %1 the file's path; %2 the system's reason
                Translations::text("Desktop", QT_TRANSLATE_NOOP("Desktop", "%1 cannot be written: %2"))
                    .arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

bool removeUnit(const QString& name, QString* error)
{
    QFile file(unitPath(name));
    if (!file.exists() || file.remove())
        return true;
    if (error)
        *error =
            //: %1 the file's path; %2 the system's reason
            Translations::text("Desktop", QT_TRANSLATE_NOOP("Desktop", "%1 cannot be removed: %2"))
                .arg(file.fileName(), file.errorString());
    return false;
}

} // namespace UserUnits
