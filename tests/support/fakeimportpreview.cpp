#include "fakeimportpreview.h"

#include <QTest>

std::optional<int> FakeImportPreview::showImportPreview(const ImportPreviewRequest& request)
{
    previews << request;
    if (m_callLog)
        *m_callLog << QStringLiteral("preview:%1").arg(request.file);
    if (m_answers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unscripted import preview: %1").arg(request.file)), __FILE__, __LINE__);
        return std::nullopt;
    }
    return m_answers.dequeue();
}
