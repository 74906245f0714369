#include "canberrasound.h"

#include "soundfile.h"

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

// The wait for a sound ended before the service reported its end.
constexpr int kNoEndReported = 1; // libcanberra's own results are 0 or negative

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

int CanberraSound::playBlocking(const char* property, const QByteArray& value, std::chrono::milliseconds wait)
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
    if (!completion->finished.wait_for(lock, wait, [&] { return completion->done; })) {
        lock.unlock();
        ca_context_cancel(m_context, id); // a callback that still comes frees its holder
        return kNoEndReported;
    }
    return completion->result;
}

CanberraSound::Playback CanberraSound::play(const QString& path)
{
    using Sound = Playback::Sound;
    Playback playback;
    if (!ensureOpen())
        return playback;
    int result = CA_ERROR_NOTFOUND;
    if (!path.isEmpty()) {
        // The file's own length bounds the wait: a service that never reports the end must not hold the clock.
        const QString file = QFileInfo(path).absoluteFilePath();
        const std::optional<std::chrono::milliseconds> length = SoundFile::length(file);
        result = playBlocking(CA_PROP_MEDIA_FILENAME, QFile::encodeName(file),
            length ? *length + kEndGrace : std::chrono::milliseconds(kUnknownLengthWait));
        if (result == CA_SUCCESS || result == kNoEndReported)
            playback.sound = Sound::File;
    }
    // A name that cannot be played gets the desktop's alarm sound; one property per request, never both.
    if (playback.sound == Sound::None) {
        result = playBlocking(CA_PROP_EVENT_ID, QByteArrayLiteral("alarm-clock-elapsed"), kUnknownLengthWait);
        if (result == CA_SUCCESS || result == kNoEndReported)
            playback.sound = Sound::AlarmSound;
    }
    playback.cutShort = result == kNoEndReported;
    if (result != CA_SUCCESS)
        closeContext(); // the server went away or stopped answering: connect afresh next time
    return playback;
}

void CanberraSound::beep()
{
    QApplication::beep();
}
