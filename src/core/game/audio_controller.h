#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class MusicSource;
}  // namespace engine

namespace zestora {

/// The sounds of one station, found by the name of the object that carries its audio source.
struct AudioInGame {
    std::string aSource;
    engine::AudioClip processingClip;
    engine::AudioClip postProcessingClip;
    bool isOneShot = false;
    int indexItem = 0;

    static void describe(formats::Fields<AudioInGame>& field);
};

/// The scene's registry of music and sounds. It sits on the same object as the music source.
class ckAudioController final : public engine::Component {
public:
    static void describe(formats::Fields<ckAudioController>& field);

    static inline engine::Ref<ckAudioController> instance;
    static engine::Ref<ckAudioController> Instance() { return instance; }

    std::vector<AudioInGame> ingameSFX;

    engine::AudioClip uiBackgroundMusic;
    engine::AudioClip inGameBackgroundMusicStart;
    engine::AudioClip inGameBackgroundMusicMiddle;
    engine::AudioClip inGameBackgroundMusicEnd;

    engine::AudioClip burnFoodCLip;
    engine::AudioClip uiPopupIn;
    engine::AudioClip uiPopupOut;
    engine::AudioClip uiRewardShow;
    engine::AudioClip uiRewardCollect;
    engine::AudioClip uiButtonTap;
    engine::AudioClip uiButtonTapAlt;
    engine::AudioClip uiMarketItemUpgrade;
    engine::AudioClip uiLevelSelectionScreen;
    engine::AudioClip uiLevelFlash;
    engine::AudioClip uiGameEnd;
    engine::AudioClip uiGameWin;
    engine::AudioClip uiGameLose;
    engine::AudioClip uiGameinWelcome;
    std::vector<engine::AudioClip> uiStarsWon{3};
    std::vector<engine::AudioClip> uiStarsWonLevelSelect{3};
    engine::AudioClip uiCoinReward;
    engine::AudioClip uiXPReward;
    engine::AudioClip uiObjectiveComplete;
    engine::AudioClip uiScoreCounter;

    /// Plays a sound effect, muted if the player switched them off. Does nothing without a source or a clip.
    static void PlayLocationAudio(const engine::Ref<engine::AudioSource>& source, const engine::AudioClip& clip,
                                  bool inLoop = false);
    /// The first row for that source name; null when there is none. Rows last as long as the scene.
    const AudioInGame* getAudioData(std::string_view sourceName) const;
    static void SetInGameSFXVolume(int volume);

    /// Cross-fades the music to a track, muted if the player switched music off.
    void playMusic(const engine::AudioClip& track);
    /// Applies the player's music switch.
    void AudioUpdate();
    void MuteBackgroundAudio(bool mute);

    /// The length of the level's opening track.
    float SlowTrackSeconds() const;
    /// Changes to the middle track once the opening track has had its time.
    void TrackInGameSlow();
    void StartInGameMiddle();
    void StartInGameRush();

private:
    void onCreate() override;
    void onEnable() override;

    engine::Ref<engine::MusicSource> audioSource;
};

}  // namespace zestora
