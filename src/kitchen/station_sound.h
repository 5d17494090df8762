#pragma once

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace zestora {

struct AudioInGame;

/// A station's audio source and its row in the audio registry. Silent without either.
class StationSound {
public:
    /// Takes the nearest source at or above `holder`, and the row named after the holder or else after its parent.
    void attach(const engine::Object& holder);

    void playProcessing(bool inLoop = false) const;
    void playPostProcessing(bool inLoop = false) const;
    void playBurn() const;

private:
    engine::Ref<engine::AudioSource> source;
    const AudioInGame* sudioInGame = nullptr;
};

}  // namespace zestora
