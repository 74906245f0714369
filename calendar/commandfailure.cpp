/*
 * Turns a command's thrown failure into the reason a person reads, and shows it under a headline
 * in a critical message.
 */
#include "commandfailure.h"

#include "messages.h"
#include "storeerror.h"

#include <exception>

std::optional<QString> failureOf(const std::function<void()>& command)
{
    try {
        command();
    } catch (const StoreError& error) {
        return error.description();
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    }
    return std::nullopt;
}

void reportFailure(IMessages& dialogs, const QString& what, const QString& reason)
{
    MessageRequest message;
    message.text = what + QStringLiteral("\n\n") + reason;
    message.icon = MessageIcon::Critical;
    dialogs.message(message);
}
