#include "commands.h"
#include "remindersettings.h"

#include "suite.h"
#include "userunits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTime>

namespace {

const QString kTimer = Suite::kDataFolderName + QStringLiteral("-nudgeling-daily.timer");
const QString kService = Suite::kDataFolderName + QStringLiteral("-nudgeling-daily.service");
const QString kDescription = QStringLiteral("Nudgeling's daily reminder pass");

void tell(Services& services, const QString& what, const QString& why)
{
    services.dialogs.message(
        MessageRequest { what + QStringLiteral("\n\n") + why, kProgramTitle, MessageButtons::Ok, MessageIcon::None });
}

// Why the pass cannot be had here; empty when it can.
QString obstacle(Services& services, const QString& program, const QString& listFolder)
{
    if (const QString missing = services.userManager.unavailable(); !missing.isEmpty())
        //: %1 what is missing, a sentence such as "There is no systemd user manager."
        return QCoreApplication::translate(
            "Commands", "%1 Nudgeling's daily pass needs one: it is started by a systemd timer.")
            .arg(missing);
    // Before the program is looked for: a name Qt could not read whole would not lead to it.
    if (QString why = UserUnits::unrepresentable(program, listFolder); !why.isEmpty())
        return why;
    const QFileInfo target(program);
    if (!target.isFile() || !target.isExecutable())
        //: %1 the program file looked for
        return QCoreApplication::translate(
            "Commands", "There is no program Nudgeling at %1: it belongs in the same folder as Brightdate.")
            .arg(QDir::toNativeSeparators(program));
    return QString();
}

void removeUnits()
{
    UserUnits::removeUnit(kTimer, nullptr);
    UserUnits::removeUnit(kService, nullptr);
}

bool turnOn(Services& services, const QTime& at, const QString& programFolder, const QString& listFolder)
{
    const QString failure = QCoreApplication::translate("Commands", "The daily reminder pass could not be turned on.");
    // The folders as systemd wants them: absolute, with no "." or ".." in them.
    const QString program = QDir::cleanPath(QDir(programFolder).absoluteFilePath(QStringLiteral("Nudgeling")));
    const QString folder = QDir::cleanPath(QDir(listFolder).absolutePath());
    QString error = obstacle(services, program, folder);
    if (!error.isEmpty()) {
        tell(services, failure, error);
        return false;
    }
    if (UserUnits::writeUnit(kService, UserUnits::serviceText(kDescription, program, folder), &error)
        && UserUnits::writeUnit(kTimer, UserUnits::timerText(kDescription, at), &error)
        && services.userManager.enableAndStart({ kTimer }, kTimer, &error)
        && ReminderSettings::setDailyAt(at.toString(QStringLiteral("HH:mm")), &error))
        return true;
    // Half a pass would run unseen, or be kept without running: none at all.
    services.userManager.stopAndDisable(kTimer, { kTimer }, nullptr);
    removeUnits();
    services.userManager.reload(nullptr);
    tell(services, failure, error);
    return false;
}

bool turnOff(Services& services)
{
    QString error;
    const bool managed = services.userManager.unavailable().isEmpty();
    // Without a manager nothing runs the units: only their files and the choice are left to remove.
    bool done = !managed || services.userManager.stopAndDisable(kTimer, { kTimer }, &error);
    removeUnits();
    if (managed)
        services.userManager.reload(nullptr);
    done = ReminderSettings::setDailyAt(QString(), done ? &error : nullptr) && done;
    if (!done)
        tell(services, QCoreApplication::translate("Commands", "The daily reminder pass could not be turned off."),
            error);
    return done;
}

} // namespace

QTime readDailyTime(const QString& text)
{
    const QString typed = text.trimmed();
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const QString& format : { QStringLiteral("H:mm"), QStringLiteral("h:mm AP"), QStringLiteral("h:mmAP") }) {
        const QTime at = english.toTime(typed.toUpper(), format);
        if (at.isValid())
            return at;
    }
    return QTime();
}

bool setDailyReminderPass(Services& services, const QTime& at, const QString& programFolder, const QString& listFolder)
{
    if (at.isValid())
        return turnOn(services, at, programFolder, listFolder);
    return turnOff(services);
}
