#pragma once

#include <QString>
#include <functional>
#include <optional>

class IMessages;

// What made a command fail, as a person reads it: a StoreError's description, or the text of another
// exception (the few failures from outside the store). None when it ran to its end.
std::optional<QString> failureOf(const std::function<void()>& command);

// Tells the person in a message that `what` failed, and why.
void reportFailure(IMessages& dialogs, const QString& what, const QString& reason);
