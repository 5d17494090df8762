/*
 * Keeps the current audio device and numbers the voices started on it.
 */
#include "engine/audio/audio_device.h"

#include "engine/base/system.h"

namespace engine {
namespace {

struct AudioOutput {
    std::shared_ptr<AudioDevice> device = std::make_shared<AudioDevice>();
    Voice lastVoice = 0;
};

}  // namespace

AudioDevice& audioDevice() {
    return *shared<AudioOutput>().device;
}

// The device must not be null, since audioDevice() dereferences it.
void setAudioDevice(std::shared_ptr<AudioDevice> device) {
    shared<AudioOutput>().device = std::move(device);
}

Voice startVoice(const AudioClip& clip, float volume, bool loop) {
    // Counted up first, so voices begin at 1. The count carries on when the device changes.
    const Voice voice = ++shared<AudioOutput>().lastVoice;
    audioDevice().play(voice, clip, volume, loop);
    return voice;
}

}  // namespace engine
