/*
 * Holds the scene's sound clips and drives its music and sound effects. `onCreate` publishes the
 * instance and `onEnable` finds the music source on the same object, so music calls have to come
 * after both. A change of track goes through `playMusic`, which applies the player's music switch
 * before it fades. Sound effects take another path: the caller brings its own source, and the mute
 * is set on that source for each sound.
 */
#include "core/game/audio_controller.h"

#include "core/game/game_controller.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/music_source.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(ckAudioController);

void AudioInGame::describe(formats::Fields<AudioInGame>& field) {
    field("aSource", &AudioInGame::aSource);
    field("processingClip", &AudioInGame::processingClip);
    field("postProcessingClip", &AudioInGame::postProcessingClip);
    field("isOneShot", &AudioInGame::isOneShot);
    field("indexItem", &AudioInGame::indexItem);
}

void ckAudioController::describe(formats::Fields<ckAudioController>& field) {
    // Each string pairs a name with a member. The two are independent, so renaming a member does
    // not require a new name here.
    field("ingameSFX", &ckAudioController::ingameSFX);
    field("uiBackgroundMusic", &ckAudioController::uiBackgroundMusic);
    field("inGameBackgroundMusicStart", &ckAudioController::inGameBackgroundMusicStart);
    field("inGameBackgroundMusicMiddle", &ckAudioController::inGameBackgroundMusicMiddle);
    field("inGameBackgroundMusicEnd", &ckAudioController::inGameBackgroundMusicEnd);
    field("burnFoodCLip", &ckAudioController::burnFoodCLip);
    field("uiPopupIn", &ckAudioController::uiPopupIn);
    field("uiPopupOut", &ckAudioController::uiPopupOut);
    field("uiRewardShow", &ckAudioController::uiRewardShow);
    field("uiRewardCollect", &ckAudioController::uiRewardCollect);
    field("uiButtonTap", &ckAudioController::uiButtonTap);
    field("uiButtonTapAlt", &ckAudioController::uiButtonTapAlt);
    field("uiMarketItemUpgrade", &ckAudioController::uiMarketItemUpgrade);
    field("uiLevelSelectionScreen", &ckAudioController::uiLevelSelectionScreen);
    field("uiLevelFlash", &ckAudioController::uiLevelFlash);
    field("uiGameEnd", &ckAudioController::uiGameEnd);
    field("uiGameWin", &ckAudioController::uiGameWin);
    field("uiGameLose", &ckAudioController::uiGameLose);
    field("uiGameinWelcome", &ckAudioController::uiGameinWelcome);
    field("uiStarsWon", &ckAudioController::uiStarsWon);
    field("uiStarsWonLevelSelect", &ckAudioController::uiStarsWonLevelSelect);
    field("uiCoinReward", &ckAudioController::uiCoinReward);
    field("uiXPReward", &ckAudioController::uiXPReward);
    field("uiObjectiveComplete", &ckAudioController::uiObjectiveComplete);
    field("uiScoreCounter", &ckAudioController::uiScoreCounter);
}

void ckAudioController::onCreate() {
    instance = this;
}

void ckAudioController::onEnable() {
    audioSource = object().get<engine::MusicSource>();
}

void ckAudioController::PlayLocationAudio(const engine::Ref<engine::AudioSource>& source, const engine::AudioClip& clip,
                                          bool inLoop) {
    if (source && clip) {
        // The switch is read when the sound starts, and the mute stays on the source until
        // something sets it again. Without a player record the sound is audible.
        source->setMute(ckGameController::playerDaya && ckGameController::playerDaya->isSFXDisabled);
        source->loop = inLoop;
        source->playOneShot(clip);
    }
}

const AudioInGame* ckAudioController::getAudioData(std::string_view sourceName) const {
    // Compares whole names, including case. The result points into `ingameSFX`, so adding or
    // removing rows can leave it dangling.
    const auto row = std::ranges::find(ingameSFX, sourceName, &AudioInGame::aSource);
    return row == ingameSFX.end() ? nullptr : &*row;
}

void ckAudioController::SetInGameSFXVolume(int volume) {
    // Needs a standing kitchen, since its instance is used without a test.
    for (const auto& source : ckKitchenControllerBase::instance->ingameAudioSources) {
        // The parameter is a whole number: 0 becomes 0.0 and 1 becomes 1.0, and a caller cannot
        // ask for a step in between.
        source->setVolume(static_cast<float>(volume));
    }
}

void ckAudioController::playMusic(const engine::AudioClip& track) {
    // The mute is brought up to date first, so that a new track does not start aloud for a player
    // who switched music off. The fade is requested even when muted, which keeps the right track
    // in place for when music is switched on again.
    AudioUpdate();
    audioSource->crossFade(track);
}

void ckAudioController::AudioUpdate() {
    // Needs a player record and the music source, so it can run only after the game controller's
    // `onCreate` and this component's `onEnable`.
    MuteBackgroundAudio(ckGameController::playerDaya->isMusicDisabled);
}

void ckAudioController::MuteBackgroundAudio(bool mute) {
    // A mute set directly lasts only until the next `AudioUpdate` or `playMusic`, which puts the
    // player's own setting back.
    audioSource->setMute(mute);
}

float ckAudioController::SlowTrackSeconds() const {
    return inGameBackgroundMusicStart.length();
}

void ckAudioController::TrackInGameSlow() {
    // Starts only the timer, not the opening track. The caller should start that track at the same
    // moment: if it lasts 60 s, the middle track comes in 60 s later, just as it ends.
    invoke(&ckAudioController::StartInGameMiddle, SlowTrackSeconds());
}

void ckAudioController::StartInGameMiddle() {
    playMusic(inGameBackgroundMusicMiddle);
}

void ckAudioController::StartInGameRush() {
    playMusic(inGameBackgroundMusicEnd);
}

}  // namespace zestora
