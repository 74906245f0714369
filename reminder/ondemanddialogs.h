#pragma once

#include "dialogs.h"

#include <QByteArray>
#include <QLibrary>

// The real dialogs for Nudgeling, brought in only when the first message is shown: most runs show
// nothing, and loading the widget libraries and starting the GUI would cost more than the whole pass.
// The Qt dialogs and the QApplication live in a module beside the program file, or in the suite's private
// library folder once installed.
class OnDemandDialogs final : public IDialogs
{
public:
    OnDemandDialogs(int& argc, char** argv);
    ~OnDemandDialogs() override;
    OnDemandDialogs(const OnDemandDialogs&) = delete;
    OnDemandDialogs& operator=(const OnDemandDialogs&) = delete;

    static QString moduleFileName(); //!< the module's file, found from the running program's folder

protected:
    MessageAnswer showMessage(const MessageRequest& request) override;
    QString showInput(const QString& prompt, const QString& title) override;
    std::optional<QString> showFileOpen(const FileOpenRequest& request) override;
    std::optional<QString> showFileSave(const FileSaveRequest& request) override;
    std::optional<int> showImportPreview(const ImportPreviewRequest& request) override;

private:
    IDialogs* dialogs();

    int& m_argc;
    char** m_argv;
    QLibrary m_module;
    IDialogs* m_dialogs = nullptr;
    bool m_unavailable = false; //!< no module or no screen: messages are written to stderr
};
