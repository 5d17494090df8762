#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/base/ref.h"
#include "formats/fields.h"

namespace engine {
class AudioSource;
}

namespace zestora {

/// The sounds of a view that outlives its scene, and so cannot borrow that scene's audio source.
struct PopupSounds {
    engine::Ref<engine::AudioSource> source;
    engine::AudioClip popupIn;
    engine::AudioClip popupOut;
    engine::AudioClip buttonTap;

    static void describe(formats::Fields<PopupSounds>& field);

    /// Subject to the player's sound switch.
    void play(const engine::AudioClip& clip) const;
};

}  // namespace zestora
