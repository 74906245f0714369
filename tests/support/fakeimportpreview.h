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

    QList<ImportPreviewRequest> previews;

    qsizetype unusedAnswers() const { return m_answers.size(); }

protected:
    std::optional<int> showImportPreview(const ImportPreviewRequest& request) override;

private:
    QStringList* m_callLog;
    QQueue<std::optional<int>> m_answers;
};
