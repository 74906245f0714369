#include "publishrun.h"

#include "calendarexport.h"
#include "execline.h"
#include "occasionsettings.h"
#include "publishsettings.h"
#include "secretstore.h"
#include "storeerror.h"
#include "xdgbase.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <algorithm>

namespace PublishRun {

namespace {

// A password is a line; anything longer is no password.
constexpr qsizetype kMaxPasswordOutput = qsizetype(64) * 1024;

std::chrono::milliseconds timeout()
{
    return std::chrono::milliseconds(qint64(PublishSettings::publishTimeout() * 1000));
}

// The password a command printed: its whole first line, with or without a final newline, a final CR LF or
// LF removed and nothing else (keyring tools print no newline when their output is not a terminal).
QString firstLine(const QByteArray& output, QString* error)
{
    QByteArray line = output;
    if (const qsizetype end = output.indexOf('\n'); end >= 0) {
        line.truncate(end);
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (line.isEmpty())
        *error = QCoreApplication::translate("Publish", "the password command printed no password");
    return QString::fromUtf8(line);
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
    // Read as it comes, with a bound: a command that prints without end is stopped, not kept in memory.
    QByteArray output;
    const QDeadlineTimer deadline(timeout);
    for (;;) {
        output += process.read(std::min(process.bytesAvailable(), kMaxPasswordOutput + 1 - output.size()));
        if (output.size() > kMaxPasswordOutput || process.state() == QProcess::NotRunning)
            break;
        if (deadline.hasExpired()) {
            process.kill();
            process.waitForFinished();
            *error = QCoreApplication::translate("Publish", "the password command did not end");
            return {};
        }
        process.waitForReadyRead(int(deadline.remainingTime()));
    }
    if (output.size() > kMaxPasswordOutput) {
        process.kill();
        process.waitForFinished();
        *error = QCoreApplication::translate("Publish", "the password command printed more than %1 KiB")
                     .arg(kMaxPasswordOutput / 1024);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error
            = QCoreApplication::translate("Publish", "the password command failed (status %1)").arg(process.exitCode());
        return {};
    }
    return firstLine(output, error);
}

} // namespace

Target fromFields(const QString& url, const QString& user, const QString& password)
{
    Target target;
    target.collection = QUrl(url, QUrl::StrictMode);
    target.user = user;
    target.password = password;
    target.timeout = timeout();
    return target;
}

std::optional<Target> fromSettings(ISecretStore& secrets, QString* why)
{
    const QString url = PublishSettings::publishUrl();
    if (url.isEmpty()) {
        *why = QCoreApplication::translate("Publish", "no collection is chosen: set Publish/Url in %1")
                   .arg(PublishSettings::filePath());
        return std::nullopt;
    }
    Target target = fromFields(url, PublishSettings::publishUser(), QString());
    if (const QString refused = DavCalendarServer::refusal(target.collection); !refused.isEmpty()) {
        *why = refused;
        return std::nullopt;
    }
    if (target.user.isEmpty())
        return target;
    // A keyring that cannot be asked is no failure while the command can give the password.
    const ISecretStore::Answer remembered = secrets.read(url, target.user);
    const QString command = PublishSettings::publishPasswordCommand();
    if (remembered.password) {
        target.password = *remembered.password;
    } else if (command.isEmpty()) {
        *why = QCoreApplication::translate("Publish",
            "there is no password for %1: remember it in Brightdate's File > Publish "
            "to Calendar Server, or set Publish/PasswordCommand in %2")
                   .arg(target.user, PublishSettings::filePath());
        if (!remembered.error.isEmpty())
            *why += QStringLiteral(" (") + remembered.error + QLatin1Char(')');
        return std::nullopt;
    } else {
        QString error;
        target.password = passwordFrom(command, target.timeout, &error);
        if (!error.isEmpty()) {
            *why = error;
            return std::nullopt;
        }
    }
    return target;
}

QString shown(const Target& target)
{
    return target.collection.toDisplayString();
}

Outcome run(const Target& target, const Rows& rows, const QDateTime& now, const Hooks& hooks)
{
    Outcome outcome;
    // The rows first: the window writes the edit being typed as it gives them, whatever stops the
    // publish after.
    QList<OccasionRecord> read;
    try {
        read = rows();
    } catch (const StoreError& error) {
        outcome.stop = Stop::ListUnreadable;
        outcome.reason = error.description();
        return outcome;
    }
    const QString statePath = XdgBase::suiteStateFile(QStringLiteral("publish.json"));
    if (statePath.isEmpty()) {
        outcome.stop = Stop::NoStateFolder;
        return outcome;
    }
    const CalendarEvents events = calendarEvents(read, OccasionSettings::feb29Rule(), now);

    const std::unique_ptr<ICalendarServer> server
        = hooks.makeServer ? hooks.makeServer(target) : std::make_unique<DavCalendarServer>(target);
    if (hooks.serving)
        hooks.serving(server.get());
    outcome.result = Publisher::publish(*server, events.events, statePath, shown(target), hooks.progress);
    if (hooks.serving)
        hooks.serving(nullptr);
    outcome.requests = server->requests();
    outcome.accepted = server->accepted();
    return outcome;
}

} // namespace PublishRun
