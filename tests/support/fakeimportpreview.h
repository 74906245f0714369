#pragma once

#include "importpreview.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// Records every import preview and answers from a script; an unscripted one fails the running test.
class FakeImportPreview final : public IImportPreview
{
public:
    explicit FakeImportPreview(QStringList* callLog = nullptr)
        : m_callLog(callLog)
    {
    }

    void answer(std::optional<int> zuduzaIn) { m_answers.enqueue(zuduzaIn); }
    // The person cancels the reading once this many bytes are read; none: the reading runs to its end.
    std::optional<qint64> cancelAfter;

    QList<qint64> bytesShown; //!< every progress report, in order

    QList<ImportPreviewRequest> previews;

    qsizetype unusedAnswers() const { return m_answers.size(); }

protected:
    bool showReadProgress(
        const QString& file, qint64 size, const std::function<void(const ImportProgress&)>& work) override;
    std::optional<int> showImportPreview(const ImportPreviewRequest& request) override;

private:
    QStringList* m_callLog;
    QQueue<std::optional<int>> m_answers;
};
