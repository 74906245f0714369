/*
 * Runs one publish from the settings and reduces what came of it to a Run: a sentence of what was
 * done, or why not. publishFromSettings prints that sentence and returns the exit status.
 * publishFailureFromSettings returns only the reason, and an empty string on success. Both go
 * through publishRun, which builds the target, hands PublishRun::run a way to read the list, and
 * maps each stop and each failed result to a refusal.
 */
#include "publishcommand.h"

#include "occasionbatch.h"
#include "occasionpaths.h"
#include "publishrun.h"
#include "terminaltext.h"

#include <QCoreApplication>
#include <QDateTime>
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

Run publishRun(ISecretStore& secrets)
{
    QString why;
    // When there is no target, fromSettings has written the reason into `why`.
    const std::optional<PublishRun::Target> target = PublishRun::fromSettings(secrets, &why);
    if (!target)
        return refuse(why);
    const PublishRun::Outcome outcome = PublishRun::run(
        *target, [] { return readOccasions(OccasionPaths::kFileName); }, QDateTime::currentDateTimeUtc());
    // These stops come before any server is asked, so their reasons name no collection.
    switch (outcome.stop) {
    case PublishRun::Stop::ListUnreadable:
        return refuse(outcome.reason);
    case PublishRun::Stop::NoStateFolder:
        return refuse(QCoreApplication::translate("Publish",
            "there is no state folder to keep the publish's record in: neither HOME nor "
            "XDG_STATE_HOME names a folder"));
    case PublishRun::Stop::None:
        break;
    }
    const QString shown = PublishRun::shown(*target);
    if (!outcome.result.ok)
        return refuse(QStringLiteral("%1: %2").arg(shown, outcome.result.message));
    return { true,
        QCoreApplication::translate("Publish", "published to %1: %2 (%3 requests)")
            .arg(shown, outcome.result.message)
            .arg(outcome.requests) };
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
    // The whole line, prefix included, goes through escapedForTerminal before it is written.
    std::fputs(escapedForTerminal(QStringLiteral("Nudgeling: ") + run.said).append('\n').constData(), stdout);
    return 0;
}

QString publishFailureFromSettings(ISecretStore& secrets)
{
    const Run run = publishRun(secrets);
    return run.ok ? QString() : run.said;
}
