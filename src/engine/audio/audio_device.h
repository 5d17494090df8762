#pragma once

#include "engine/audio/audio_clip.h"

#include <cstdint>

namespace engine {

/// One playing of a clip. Numbers are never used twice, and 0 is none.
using Voice = std::uint64_t;

/// Where sound goes. This base class is the silent device; nothing in the game depends on what a device does.
/// Volumes run from 0 to 1, and a call for a voice that has ended does nothing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void play(Voice, const AudioClip&, float /*volume*/, bool /*loop*/) {}
    virtual void setVolume(Voice, float /*volume*/) {}
    virtual void stop(Voice) {}
};

/// The current world's device: a silent one until another is set.
AudioDevice& audioDevice();
void setAudioDevice(std::shared_ptr<AudioDevice> device);

/// Plays the clip on the world's device as a new voice.
Voice startVoice(const AudioClip& clip, float volume, bool loop);

}  // namespace engine
