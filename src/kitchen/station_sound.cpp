/*
 * Plays a station's sounds from the clips in its registry row. attach has to run first: it finds
 * the source and the row that the play methods use, and without a row they do nothing.
 */
#include "kitchen/station_sound.h"

#include "core/game/audio_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace zestora {

void StationSound::attach(const engine::Object& holder) {
    source = holder.findInParents<engine::AudioSource>();
    sudioInGame = ckAudioController::instance->getAudioData(holder.name);
    if (sudioInGame == nullptr && holder.parent()) {
        sudioInGame = ckAudioController::instance->getAudioData(holder.parent()->name);
    }
}

void StationSound::playProcessing(bool inLoop) const {
    if (sudioInGame != nullptr) {
        ckAudioController::PlayLocationAudio(source, sudioInGame->processingClip, inLoop);
    }
}

void StationSound::playPostProcessing(bool inLoop) const {
    if (sudioInGame != nullptr) {
        ckAudioController::PlayLocationAudio(source, sudioInGame->postProcessingClip, inLoop);
    }
}

void StationSound::playBurn() const {
    // The burn clip is the controller's, not the row's, but a holder without a row stays silent
    // here too.
    if (sudioInGame != nullptr) {
        ckAudioController::PlayLocationAudio(source, ckAudioController::instance->burnFoodCLip);
    }
}

}  // namespace zestora
