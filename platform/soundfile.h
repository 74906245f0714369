#pragma once

#include <QString>

#include <chrono>
#include <optional>

// How long a sound file plays, read from the file itself: the wait for a sound's end must not depend on the
// sound service reporting it.
namespace SoundFile {

/** The playing time of a RIFF WAVE or an Ogg Vorbis file, the two kinds the sound service plays; nothing
    for any other file and for one whose header is damaged. */
std::optional<std::chrono::milliseconds> length(const QString& path);

} // namespace SoundFile
