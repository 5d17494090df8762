#pragma once

#include "engine/audio/audio_device.h"

#include <mutex>
#include <span>

namespace engine {

/// Ogg Vorbis pieces that are decoded as they are heard. SDL_mixer streams only one piece at a time, and a cross-fade
/// needs two. `mix` runs on the sound thread, the rest on the main one.
class MusicStreams {
public:
    static constexpr int sampleRate = 44100;
    static constexpr int channels = 2;

    MusicStreams();
    ~MusicStreams();

    /// False for a file that is not stereo Ogg Vorbis at `sampleRate`.
    bool play(Voice voice, const std::string& path, float volume, bool loop);
    void setVolume(Voice voice, float volume);
    void stop(Voice voice);
    void setPaused(bool on);

    /// Adds the next stretch of every piece to interleaved samples.
    void mix(std::span<std::int16_t> samples);

private:
    class Stream;

    std::mutex mutex;
    std::vector<std::unique_ptr<Stream>> streams;
    bool paused = false;
};

}  // namespace engine
