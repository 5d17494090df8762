/*
 * Reads a view's audio source and clips from its description, and plays a given clip on that
 * source through the game's audio controller.
 */
#include "online/popup_sounds.h"

#include "core/game/audio_controller.h"
#include "engine/audio/audio_source.h"

namespace zestora {

void PopupSounds::describe(formats::Fields<PopupSounds>& field) {
    field("source", &PopupSounds::source);
    field("popupIn", &PopupSounds::popupIn);
    field("popupOut", &PopupSounds::popupOut);
    field("buttonTap", &PopupSounds::buttonTap);
}

void PopupSounds::play(const engine::AudioClip& clip) const {
    ckAudioController::PlayLocationAudio(source, clip);
}

}  // namespace zestora
