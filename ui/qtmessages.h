#pragma once

#include "messages.h"

// The message and input windows as QMessageBox and QInputDialog; a message shown for later answer is a
// box of its own that deletes itself once answered.
class QtMessages final : public IMessages
{
protected:
    MessageAnswer showMessage(const MessageRequest& request) override;
    QString showInput(const QString& prompt, const QString& title) override;
    void showMessageLater(const MessageRequest& request, std::function<void(MessageAnswer)> answered) override;
};
