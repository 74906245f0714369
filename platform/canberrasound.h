#pragma once

#include "sound.h"

#include <chrono>

struct ca_context;

// Plays through libcanberra, which fails at once when there is no sound server instead of hanging.
class CanberraSound final : public ISound
{
public:
    CanberraSound();
    ~CanberraSound() override;
    CanberraSound(const CanberraSound&) = delete;
    CanberraSound& operator=(const CanberraSound&) = delete;

    void playWave(const QString& path) override { play(path); }
    void beep() override;

    //! What one request played.
    struct Playback
    {
        enum class Sound { None, File, AlarmSound };
        Sound sound = Sound::None;
        bool cutShort = false; //!< the service had not reported the end when the sound's time was up
    };
    Playback play(const QString& path);

    //! How long the service may take, beyond a sound's own length, to report that it has ended.
    static constexpr std::chrono::seconds kEndGrace { 3 };
    //! The wait for a sound whose length is not known: the theme's alarm sound (event sounds are short)
    //! or a file whose header cannot be read.
    static constexpr std::chrono::seconds kUnknownLengthWait { 30 };

private:
    bool ensureOpen();
    void closeContext();
    int playBlocking(const char* property, const QByteArray& value, std::chrono::milliseconds wait);

    ca_context* m_context = nullptr;
    unsigned m_nextId = 1;
};
