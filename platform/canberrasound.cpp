#include "canberrasound.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>

#include <canberra.h>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// The end of one play request. libcanberra may call back on its own thread, so only this is touched there.
struct Completion
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    int result = CA_SUCCESS;
};

// userdata is a heap-held share of the Completion, released here: the waiter may have given up already.
void playFinished(ca_context*, uint32_t, int error, void* userdata)
{
    std::unique_ptr<std::shared_ptr<Completion>> holder(static_cast<std::shared_ptr<Completion>*>(userdata));
    Completion& completion = **holder;
    std::lock_guard<std::mutex> lock(completion.mutex);
    completion.result = error;
    completion.done = true;
    completion.finished.notify_all();
}

} // namespace

CanberraSound::CanberraSound() = default;

CanberraSound::~CanberraSound()
{
    if (m_context)
        closeContext();
}

// Opened at the first sound rather than at start, and again after a failure: a sound server that comes up
// later (or restarts) is found by the next alarm. Without one, opening fails at once.
bool CanberraSound::ensureOpen()
{
    if (m_context)
        return true;
    if (ca_context_create(&m_context) != CA_SUCCESS) {
        m_context = nullptr;
        return false;
    }
    const QByteArray program = QCoreApplication::applicationName().toUtf8();
    ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, program.constData(), nullptr);
    if (ca_context_open(m_context) != CA_SUCCESS) {
        closeContext();
        return false;
    }
    return true;
}

void CanberraSound::closeContext()
{
    ca_context_destroy(m_context);
    m_context = nullptr;
}

int CanberraSound::playBlocking(const char* property, const QByteArray& value)
{
    ca_proplist* props = nullptr;
    if (ca_proplist_create(&props) != CA_SUCCESS)
        return CA_ERROR_OOM;
    ca_proplist_sets(props, property, value.constData());

    auto completion = std::make_shared<Completion>();
    auto* keepAlive = new std::shared_ptr<Completion>(completion);
    const uint32_t id = m_nextId++;
    const int result = ca_context_play_full(m_context, id, props, playFinished, keepAlive);
    ca_proplist_destroy(props);
    if (result != CA_SUCCESS) {
        delete keepAlive; // no callback follows a refused request
        return result;
    }

    std::unique_lock<std::mutex> lock(completion->mutex);
    if (!completion->finished.wait_for(lock, kMaxWait, [&] { return completion->done; })) {
        lock.unlock();
        ca_context_cancel(m_context, id); // the callback then reports CA_ERROR_CANCELED and frees its holder
        return CA_ERROR_CANCELED;
    }
    return completion->result;
}

void CanberraSound::playWave(const QString& path)
{
    if (!ensureOpen())
        return;
    int result = CA_ERROR_NOTFOUND;
    if (!path.isEmpty())
        result = playBlocking(CA_PROP_MEDIA_FILENAME, QFile::encodeName(QFileInfo(path).absoluteFilePath()));
    // A name that cannot be played gets the desktop's alarm sound; one property per request, never both.
    if (result != CA_SUCCESS && result != CA_ERROR_CANCELED)
        result = playBlocking(CA_PROP_EVENT_ID, QByteArrayLiteral("alarm-clock-elapsed"));
    if (result != CA_SUCCESS && result != CA_ERROR_CANCELED)
        closeContext(); // perhaps the server went away: connect afresh next time
}

void CanberraSound::beep()
{
    QApplication::beep();
}
