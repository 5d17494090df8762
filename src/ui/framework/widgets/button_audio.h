#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace zestora {

/// Plays a clip when its button is clicked.
class UIButtonAudio final : public engine::Component {
public:
    static void describe(formats::Fields<UIButtonAudio>& field);

    void PlayAudio();

private:
    void onCreate() override;

    engine::AudioClip clip;
    engine::Ref<engine::AudioSource> UISource;  ///< the interface root's, unless set
};

}  // namespace zestora
