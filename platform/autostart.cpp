/*
 * Writes a freedesktop autostart entry, a .desktop file under the user's config folder, that
 * starts one program at login. entryPath gives the file's place. entryText builds the file's keys:
 * the name and working directory go through stringValue, and the program goes through
 * execArgument, which quotes it and then applies the same escaping. writeEntry makes the autostart
 * folder if needed and writes the text through QSaveFile, so a failed write leaves any older entry
 * whole.
 */
#include "autostart.h"

#include "translations.h"
#include "xdgbase.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace Autostart {

QString configHome()
{
    return XdgBase::configHome();
}

QString entryPath(const QString& name)
{
    // With configHome "/home/u/.config" and name "reminder", this gives
    // "/home/u/.config/autostart/reminder.desktop".
    return configHome() + QStringLiteral("/autostart/") + name + QStringLiteral(".desktop");
}

// Works character by character: the four listed characters become two-character escapes and all
// others are copied unchanged, so "a<tab>b" becomes a, backslash, t, b.
QString stringValue(const QString& text)
{
    QString escaped;
    // The result is never shorter than the input, so this saves regrowing for the common text with
    // nothing to escape.
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QString execArgument(const QString& argument)
{
    // Always quoted, so that any folder name is one argument; inside quotes ", `, $ and \ take a backslash.
    QString quoted = QStringLiteral("\"");
    // Worked case: /x$y becomes "/x\$y" in quotes, and stringValue then doubles that backslash, so
    // the file holds "/x\\$y".
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%'); // a literal % is written %%, or it would start a field code
        quoted += c;
    }
    quoted += QLatin1Char('"');
    // The string-value escapes are undone before the quoting: every backslash doubles once more.
    return stringValue(quoted);
}

QByteArray entryText(const QString& name, const QString& program, const QString& workingDirectory)
{
    // Exec carries only the quoted program, with no arguments; Path sets the folder the program
    // starts in.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1\n"
                                        "Exec=%2\n"
                                        "Path=%3\n"
                                        "Terminal=false\n")
                             .arg(stringValue(name), execArgument(program), stringValue(workingDirectory));
    return text.toUtf8();
}

bool writeEntry(const QString& name, const QString& program, const QString& workingDirectory, QString* error)
{
    const QString path = entryPath(name);
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists, so only a real failure to make it ends
    // the write here.
    if (!QDir().mkpath(folder)) {
        if (error)
            *error =
                //: %1 the folder's path
                Translations::text("Desktop", QT_TRANSLATE_NOOP("Desktop", "The folder %1 cannot be made."))
                    .arg(folder);
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a reader never
    // sees half an entry.
    QSaveFile file(path);
    // A failure at any of the three steps takes the same branch, and errorString reports the step
    // that failed.
    if (!file.open(QIODevice::WriteOnly) || file.write(entryText(name, program, workingDirectory)) < 0
        || !file.commit()) {
        if (error)
            *error =
                //: %1 the file's path; %2 the system's reason
                Translations::text("Desktop", QT_TRANSLATE_NOOP("Desktop", "%1 cannot be written: %2"))
                    .arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace Autostart
