#pragma once

#include "filechooser.h"
#include "messages.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

// Records every message, input and file dialog call and answers from a script. A call without a scripted
// answer fails the running test: no real window may ever appear.
class FakeDialogs final : public IMessages, public IFileChooser
{
public:
    explicit FakeDialogs(QStringList* callLog = nullptr)
        : m_callLog(callLog)
    {
    }

    void answerMessage(MessageAnswer answer) { m_messageAnswers.enqueue(answer); }
    void answerInput(const QString& text) { m_inputAnswers.enqueue(text); }
    void answerFileOpen(const std::optional<QString>& path) { m_fileAnswers.enqueue(path); }
    void answerFileSave(const std::optional<QString>& path) { m_saveAnswers.enqueue(path); }

    // Runs while the message is "up", before it is answered: lets a test act inside the modal wait.
    std::function<void(const MessageRequest&)> whileMessageShown;

    QList<MessageRequest> messages;
    QList<QPair<QString, QString>> inputs; //!< prompt, title
    QList<FileOpenRequest> fileOpens;
    QList<FileSaveRequest> fileSaves;

    qsizetype unusedAnswers() const
    {
        return m_messageAnswers.size() + m_inputAnswers.size() + m_fileAnswers.size() + m_saveAnswers.size();
    }

protected:
    MessageAnswer showMessage(const MessageRequest& request) override;
    QString showInput(const QString& prompt, const QString& title) override;
    std::optional<QString> showFileOpen(const FileOpenRequest& request) override;
    std::optional<QString> showFileSave(const FileSaveRequest& request) override;

private:
    QStringList* m_callLog;
    QQueue<MessageAnswer> m_messageAnswers;
    QQueue<QString> m_inputAnswers;
    QQueue<std::optional<QString>> m_fileAnswers;
    QQueue<std::optional<QString>> m_saveAnswers;
};
