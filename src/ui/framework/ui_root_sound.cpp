/*
 * Sends the interface's sound to its outlets: clips with their own source and music changes go
 * through `ckAudioController`, muting, fading and stopping of the background go to the one music
 * source that `globalAudio` finds, and effects are muted on `uiAudioSource`. Both controllers are
 * used without a check, so they must exist before a call here.
 */
#include "core/game/audio_controller.h"
#include "core/game/game_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/music_source.h"
#include "ui/framework/ui_root.h"

namespace zestora {

void UIRoot::UIAudio::describe(formats::Fields<UIAudio>& field) {
    field("menuAudioClip", &UIAudio::menuAudioClip);
    field("storyAudioClip", &UIAudio::storyAudioClip);
    field("playButtonTap", &UIAudio::playButtonTap);
    field("splashScreen", &UIAudio::splashScreen);
    field("uiPopupIn", &UIAudio::uiPopupIn);
    field("uiPopupOut", &UIAudio::uiPopupOut);
    field("uiRewardShow", &UIAudio::uiRewardShow);
    field("uiCuisineUnlock", &UIAudio::uiCuisineUnlock);
    field("gemAudioClip", &UIAudio::gemAudioClip);
    field("coinReward", &UIAudio::coinReward);
    field("confettiOpen", &UIAudio::confettiOpen);
    field("waterballon", &UIAudio::waterballon);
    field("giftboxOpen", &UIAudio::giftboxOpen);
    field("holiEventButton", &UIAudio::holiEventButton);
    field("eventCompletion", &UIAudio::eventCompletion);
    field("levelCompletionScreen", &UIAudio::levelCompletionScreen);
    field("dailyRewardButtonAudio", &UIAudio::dailyRewardButtonAudio);
}

engine::MusicSource& UIRoot::globalAudio() {
    return *ckGameController::controller->globalAudio;
}

void UIRoot::PlayLocationAudio(const engine::Ref<engine::AudioSource>& source, const engine::AudioClip& clip,
                               bool loop) {
    ckAudioController::PlayLocationAudio(source, clip, loop);
}

// The clip goes to `playMusic`, and the start code uses this for the menu and story tracks, not
// for short effects.
void UIRoot::PlayOneShot(const engine::AudioClip& clip) {
    ckAudioController::instance->playMusic(clip);
}

void UIRoot::MuteBackgroundAudio(bool mute) {
    globalAudio().setMute(mute);
}

// `UIButtonAudio` may clear this mute on the same source when it plays a click, after its own look
// at `isSFXDisabled`.
void UIRoot::MuteSFXAudio(bool mute) const {
    uiAudioSource->setMute(mute);
}

void UIRoot::FadeInVolume(float volume) {
    globalAudio().fadeVolume(volume);
}

void UIRoot::StopMenuMusic() {
    globalAudio().stop();
}

}  // namespace zestora
