#include "publishcommand.h"

#include "calendarexport.h"
#include "davcalendarserver.h"
#include "execline.h"
#include "occasionbatch.h"
#include "occasionpaths.h"
#include "occasionsettings.h"
#include "publisher.h"
#include "publishsettings.h"
#include "secretstore.h"
#include "terminaltext.h"
#include "xdgbase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <cstdio>

namespace {

// What a publish came to: why not, or what was done.
struct Run
{
    bool ok = false;
    QString said;
};

Run refuse(const QString& why)
{
    return { false, why };
}

// The first line the command prints; empty with `error` set when it fails.
QString passwordFrom(const QString& command, std::chrono::milliseconds timeout, QString* error)
{
    const auto words = splitExecLine(command);
    if (!words) {
        *error = QCoreApplication::translate("Publish", "Publish/PasswordCommand is not a command line");
        return {};
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(words->constFirst(), words->mid(1), QIODevice::ReadOnly);
    if (!process.waitForStarted(int(timeout.count()))) {
        *error = QCoreApplication::translate("Publish", "the password command %1 cannot be started")
                     .arg(words->constFirst());
        return {};
    }
    if (!process.waitForFinished(int(timeout.count()))) {
        process.kill();
        process.waitForFinished();
        *error = QCoreApplication::translate("Publish", "the password command did not end");
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error
            = QCoreApplication::translate("Publish", "the password command failed (status %1)").arg(process.exitCode());
        return {};
    }
    const QByteArray output = process.readAllStandardOutput();
    return QString::fromUtf8(output.left(output.indexOf('\n')));
}

Run publishRun(ISecretStore& secrets)
{
    const QString url = PublishSettings::publishUrl();
    if (url.isEmpty())
        return refuse(QCoreApplication::translate("Publish", "no collection is chosen: set Publish/Url in %1")
                          .arg(PublishSettings::filePath()));
    DavCalendarServer::Account account;
    account.collection = QUrl(url, QUrl::StrictMode);
    account.user = PublishSettings::publishUser();
    account.timeout = std::chrono::milliseconds(qint64(PublishSettings::publishTimeout() * 1000));
    if (const QString refused = DavCalendarServer::refusal(account.collection); !refused.isEmpty())
        return refuse(refused);
    const QString shown = account.collection.toDisplayString();
    if (!account.user.isEmpty()) {
        // A keyring that cannot be asked is no failure while the command can give the password.
        const ISecretStore::Answer remembered = secrets.read(url, account.user);
        const QString command = PublishSettings::publishPasswordCommand();
        if (remembered.password) {
            account.password = *remembered.password;
        } else if (command.isEmpty()) {
            QString why = QCoreApplication::translate("Publish",
                "there is no password for %1: remember it in Brightdate's File > Publish "
                "to Calendar Server, or set Publish/PasswordCommand in %2")
                              .arg(account.user, PublishSettings::filePath());
            if (!remembered.error.isEmpty())
                why += QStringLiteral(" (") + remembered.error + QLatin1Char(')');
            return refuse(why);
        } else {
            QString error;
            account.password = passwordFrom(command, account.timeout, &error);
            if (!error.isEmpty())
                return refuse(error);
        }
    }

    const QString statePath = XdgBase::suiteStateFile(QStringLiteral("publish.json"));
    if (statePath.isEmpty())
        return refuse(QCoreApplication::translate("Publish",
            "there is no state folder to keep the publish's record in: neither HOME nor "
            "XDG_STATE_HOME names a folder"));

    QList<OccasionRecord> rows;
    try {
        rows = readOccasions(OccasionPaths::kFileName);
    } catch (const StoreError& error) {
        return refuse(error.description());
    }
    const CalendarEvents events = calendarEvents(rows, OccasionSettings::feb29Rule(), QDateTime::currentDateTimeUtc());
    DavCalendarServer server(account);
    const Publisher::Result result = Publisher::publish(server, events.events, statePath, shown);
    if (!result.ok)
        return refuse(QStringLiteral("%1: %2").arg(shown, result.message));
    return { true,
        QCoreApplication::translate("Publish", "published to %1: %2 (%3 requests)")
            .arg(shown, result.message)
            .arg(server.requests()) };
}

} // namespace

int publishFromSettings(ISecretStore& secrets)
{
    const Run run = publishRun(secrets);
    if (!run.ok) {
        //: on the terminal; %1 why
        writeStderrLine(QCoreApplication::translate("Publish", "Nudgeling: cannot publish: %1").arg(run.said));
        return 1;
    }
    std::fputs(escapedForTerminal(QStringLiteral("Nudgeling: ") + run.said).append('\n').constData(), stdout);
    return 0;
}

QString publishFailureFromSettings(ISecretStore& secrets)
{
    const Run run = publishRun(secrets);
    return run.ok ? QString() : run.said;
}
