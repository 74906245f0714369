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

    void playWave(const QString& path) override;
    void beep() override;

    //! Longest wait for one sound: a broken audio stack must not hold the clock for ever.
    static constexpr std::chrono::minutes kMaxWait { 5 };

private:
    bool ensureOpen();
    void closeContext();
    int playBlocking(const char* property, const QByteArray& value);

    ca_context* m_context = nullptr;
    unsigned m_nextId = 1;
};
