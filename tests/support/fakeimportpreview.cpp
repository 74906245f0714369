/*
 * Stands in for the import preview and the reading-progress window, recording each call in the
 * optional call log and answering previews from a queue.
 */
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

bool FakeImportPreview::showReadProgress(
    const QString& file, qint64 /*size*/, const std::function<void(const ImportProgress&)>& work)
{
    if (m_callLog)
        *m_callLog << QStringLiteral("reading:%1").arg(file);
    // The progress callback runs synchronously inside work(). Once a report reaches cancelAfter it
    // answers false for every later report: with cancelAfter 4096, reports 1000 and 4096 answer
    // true, then false.
    bool cancelled = false;
    // Runs here, on the test's thread: the real one's worker is tested apart.
    work([&](qint64 bytes) {
        bytesShown << bytes;
        cancelled = cancelled || (cancelAfter && bytes >= *cancelAfter);
        return !cancelled;
    });
    return !cancelled;
}
