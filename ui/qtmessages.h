#pragma once

#include "messages.h"

// The message and input windows as QMessageBox and QInputDialog.
class QtMessages final : public IMessages
{
protected:
    MessageAnswer showMessage(const MessageRequest& request) override;
    QString showInput(const QString& prompt, const QString& title) override;
};
