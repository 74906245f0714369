#pragma once

#include "messages.h"
#include "ondemandmodule.h"

// The real dialogs for Nudgeling, brought in only when the first message is shown: most runs show
// nothing, and loading the widget libraries and starting the GUI would cost more than the whole pass.
// The Qt dialogs and the QApplication live in a module beside the program file, or in the suite's private
// library folder once installed. Without a screen a message goes to stderr under its title, save a
// failure (a critical message), which Nudgeling has written there itself.
class OnDemandDialogs final : public IMessages
{
public:
    OnDemandDialogs(int& argc, char** argv);

    // Whether the messages go to windows: false on a run without a screen (or without the module), whose
    // messages are written on stderr. Loads the module when no message has yet.
    bool onScreen();

protected:
    MessageAnswer showMessage(const MessageRequest& request) override;
    QString showInput(const QString& prompt, const QString& title) override;

private:
    // Tried once: the messages of a run without windows all go to stderr.
    OnDemandService<IMessages> m_dialogs;
};
