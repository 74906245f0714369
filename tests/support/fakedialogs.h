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

    // A message shown for later answer takes a scripted answer at once, as a person who answers before
    // anything else happens; unscripted, it stays open until the test answers it with answerOpen().
    qsizetype openMessages() const { return m_open.size(); }
    QString openText(qsizetype index = 0) const { return m_open.at(index).first.text; }
    //! The person answers the open message at `index`, the oldest by default.
    void answerOpen(MessageAnswer answer, qsizetype index = 0);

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
    void showMessageLater(const MessageRequest& request, std::function<void(MessageAnswer)> answered) override;
    std::optional<QString> showFileOpen(const FileOpenRequest& request) override;
    std::optional<QString> showFileSave(const FileSaveRequest& request) override;

private:
    QStringList* m_callLog;
    QQueue<MessageAnswer> m_messageAnswers;
    QList<QPair<MessageRequest, std::function<void(MessageAnswer)>>> m_open;
    QQueue<QString> m_inputAnswers;
    QQueue<std::optional<QString>> m_fileAnswers;
    QQueue<std::optional<QString>> m_saveAnswers;
};
