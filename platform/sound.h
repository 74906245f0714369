#pragma once

#include <QString>

class ISound
{
public:
    virtual ~ISound() = default;
    /** Plays the wave file and returns when it has finished, or at the latest a few seconds after its own
        length, should the sound service never report the end. A name that cannot be found or played plays
        the desktop's default alarm sound instead. Without a sound device it returns at once. */
    virtual void playWave(const QString& path) = 0;
    virtual void beep() = 0;
};
