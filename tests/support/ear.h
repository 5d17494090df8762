#pragma once

#include "engine/audio/audio_device.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

/// Hears what the game plays. Put it in place with `engine::setAudioDevice`.
struct Ear final : engine::AudioDevice {
    struct Sound {
        std::string clip;
        float volume = 0;
    };

    void play(engine::Voice, const engine::AudioClip& clip, float volume, bool) override {
        heard.push_back({std::string(clip.name()), volume});
    }

    /// Answers whether that clip was played since the last question, muted or not.
    bool hasHeard(std::string_view clip) {
        return std::ranges::count(std::exchange(heard, {}), clip, &Sound::clip) > 0;
    }
    /// How many times that clip has been played loud enough to hear. A switched-off sound still plays, muted.
    long audible(std::string_view clip) const {
        return std::ranges::count_if(heard,
                                     [clip](const Sound& sound) { return sound.clip == clip && sound.volume > 0; });
    }

    std::vector<Sound> heard;
};

}  // namespace support
