/*
 * Stands in for the message, input and file dialogs by recording each call, writing it to the
 * optional call log, then answering from the queue scripted for that kind of dialog. An unscripted
 * call fails the running test through QTest::qFail and returns the answer a closed window would
 * give. The exception is showMessageLater(): unscripted, it keeps the message open in m_open until
 * answerOpen() answers it.
 */
#include "fakedialogs.h"

#include <QTest>

// The request is recorded and the hook run before the queue is checked, so whileMessageShown may
// still script the answer it will take.
MessageAnswer FakeDialogs::showMessage(const MessageRequest& request)
{
    messages << request;
    if (m_callLog)
        *m_callLog << QStringLiteral("message:%1").arg(request.text);
    if (whileMessageShown)
        whileMessageShown(request);
    if (m_messageAnswers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unscripted message window: [%1] %2").arg(request.title, request.text)),
            __FILE__, __LINE__);
        // Cancel is returned only so the caller can go on once the test has been marked failed.
        return MessageAnswer::Cancel;
    }
    return m_messageAnswers.dequeue();
}

// With a scripted answer the callback runs at once, inside this call; without one it waits in
// m_open, oldest first.
void FakeDialogs::showMessageLater(const MessageRequest& request, std::function<void(MessageAnswer)> answered)
{
    messages << request;
    if (m_callLog)
        *m_callLog << QStringLiteral("message:%1").arg(request.text);
    if (whileMessageShown)
        whileMessageShown(request);
    if (m_messageAnswers.isEmpty()) {
        m_open.append({ request, std::move(answered) });
        return;
    }
    const MessageAnswer answer = m_messageAnswers.dequeue();
    if (answered)
        answered(answer);
}

// QVERIFY2 returns from here on a bad index, leaving every open message as it was.
void FakeDialogs::answerOpen(MessageAnswer answer, qsizetype index)
{
    QVERIFY2(index < m_open.size(), "no such message open");
    // takeAt removes the entry, so messages after it move down one index.
    auto [request, answered] = m_open.takeAt(index);
    if (m_callLog)
        *m_callLog << QStringLiteral("answered:%1").arg(request.text);
    if (answered)
        answered(answer);
}

QString FakeDialogs::showInput(const QString& prompt, const QString& title)
{
    inputs << qMakePair(prompt, title);
    if (m_callLog)
        *m_callLog << QStringLiteral("input:%1").arg(prompt);
    if (m_inputAnswers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unscripted input window: %1").arg(prompt)), __FILE__, __LINE__);
        return QString();
    }
    return m_inputAnswers.dequeue();
}

std::optional<QString> FakeDialogs::showFileOpen(const FileOpenRequest& request)
{
    fileOpens << request;
    if (m_callLog)
        *m_callLog << QStringLiteral("fileopen:%1").arg(request.filter);
    // An unscripted file dialog answers nullopt, the same as a scripted cancel.
    if (m_fileAnswers.isEmpty()) {
        QTest::qFail(
            qPrintable(QStringLiteral("unscripted file-open dialog: %1").arg(request.filter)), __FILE__, __LINE__);
        return std::nullopt;
    }
    return m_fileAnswers.dequeue();
}

std::optional<QString> FakeDialogs::showFileSave(const FileSaveRequest& request)
{
    fileSaves << request;
    if (m_callLog)
        *m_callLog << QStringLiteral("filesave:%1").arg(request.filter);
    if (m_saveAnswers.isEmpty()) {
        QTest::qFail(
            qPrintable(QStringLiteral("unscripted file-save dialog: %1").arg(request.filter)), __FILE__, __LINE__);
        return std::nullopt;
    }
    return m_saveAnswers.dequeue();
}
