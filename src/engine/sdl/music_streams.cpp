/*
 * Decodes Ogg Vorbis files bit by bit and adds them to the samples about to be heard. `play` opens
 * and checks a file before taking the lock, so the sound thread does not wait for the disk. `mix`
 * holds the same mutex as the calls that change volume, pause or the list. A stream that runs out
 * marks itself ended and stays in the list until its voice is stopped or a later `play` succeeds.
 */
#include "engine/sdl/music_streams.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace engine {

class MusicStreams::Stream {
public:
    Stream(Voice voice, const std::string& path, float volume, bool loop)
        : voice(voice), volume(volume), gain(volume), loop(loop), opened(ov_fopen(path.c_str(), &file) == 0) {}

    ~Stream() {
        // A failed `ov_fopen` has already closed the file itself.
        if (opened) {
            ov_clear(&file);
        }
    }

    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    bool isPlayable() {
        const vorbis_info* format = opened ? ov_info(&file, -1) : nullptr;
        // `mix` neither resamples nor spreads mono over two channels: another rate would play at
        // the wrong speed, and one channel would leave `decoded[1]` out of bounds.
        return format != nullptr && format->channels == channels && format->rate == sampleRate &&
               ov_pcm_total(&file, -1) > 0;
    }

    void mix(std::span<std::int16_t> samples) {
        // Vorbis may return fewer frames than asked for, so this repeats until the buffer is full
        // or the piece ends.
        while (!ended && samples.size() >= channels) {
            float** decoded = nullptr;
            const long frames = decode(decoded, static_cast<int>(samples.size() / channels));
            // Zero is the end and a negative number an error; either finishes the piece.
            ended = frames <= 0;
            for (long frame = 0; frame < frames; ++frame) {
                // One step for each frame, shared by both channels; going from 0 to 1 takes 441
                // frames.
                gain += std::clamp(volume - gain, -maxGainStep, maxGainStep);
                for (std::size_t channel = 0; channel < channels; ++channel) {
                    const float sum = samples[channel] + decoded[channel][frame] * gain * loudest;
                    // Loud sums flatten instead of wrapping round: 30000 + 10000 becomes 32767.
                    samples[channel] = static_cast<std::int16_t>(std::clamp(sum, -loudest, loudest));
                }
                samples = samples.subspan(channels);
            }
        }
    }

    const Voice voice;
    float volume;
    bool ended = false;

private:
    static constexpr float loudest = 32767;
    /// Spreads a jump in volume over 10 ms, so that it does not click.
    static constexpr float maxGainStep = 100.0f / sampleRate;

    long decode(float**& decoded, int maxFrames) {
        const long frames = ov_read_float(&file, &decoded, maxFrames, nullptr);
        // At the end a looping piece rewinds and fills the same request from its start, so no gap
        // is heard.
        if (frames == 0 && loop && ov_pcm_seek(&file, 0) == 0) {
            return ov_read_float(&file, &decoded, maxFrames, nullptr);
        }
        return frames;
    }

    float gain;
    bool loop;
    // Has to be declared before `opened`, whose initialiser fills it; in the other order `{}`
    // would wipe the opened file.
    OggVorbis_File file{};
    bool opened;
};

MusicStreams::MusicStreams() = default;
MusicStreams::~MusicStreams() = default;

bool MusicStreams::play(Voice voice, const std::string& path, float volume, bool loop) {
    auto stream = std::make_unique<Stream>(voice, path, volume, loop);
    if (!stream->isPlayable()) {
        return false;
    }
    const std::lock_guard lock(mutex);
    std::erase_if(streams, [](const auto& other) { return other->ended; });
    streams.push_back(std::move(stream));
    return true;
}

void MusicStreams::setVolume(Voice voice, float volume) {
    const std::lock_guard lock(mutex);
    for (const auto& stream : streams) {
        if (stream->voice == voice) {
            stream->volume = volume;
        }
    }
}

void MusicStreams::stop(Voice voice) {
    const std::lock_guard lock(mutex);
    // Destroying a stream closes its file, and the lock keeps the sound thread from decoding it
    // meanwhile.
    std::erase_if(streams, [voice](const auto& stream) { return stream->voice == voice; });
}

void MusicStreams::setPaused(bool on) {
    const std::lock_guard lock(mutex);
    paused = on;
}

void MusicStreams::mix(std::span<std::int16_t> samples) {
    const std::lock_guard lock(mutex);
    // No stream is read while paused, so each goes on later from where it was.
    if (paused) {
        return;
    }
    for (const auto& stream : streams) {
        stream->mix(samples);
    }
}

}  // namespace engine
