#pragma once

#include "engine/audio/audio_clip.h"
#include "ui/framework/loading_screen.h"
#include "ui/framework/navigation.h"
#include "ui/framework/popups.h"
#include "ui/framework/root_rewards.h"

namespace engine {
class Animator;
class AudioSource;
class MusicSource;
}  // namespace engine

namespace zestora {

class CheatManager;
class DailyRewardManager;
class HoliUILevel;
class UICredits;
class UICuisineScreen;
class UICustomTutorial;
class UIDailyChallange;
class UIGameQuit;
class UIHUD;
class UIHomeScreen;
class UILevelSelect;
class UIMarket;
class UIPreLevelSelect;
class UIProgressiveStoryController;
class UIRateUs;
class UIResultScreen;
class UIShop;
class UISplash;
class UIWorldmap;
class UIhand;
class UItutorial;
class ckIAPData;

/// The directory through which every screen of the scene "Game" reaches every other. It also owns the navigation
/// stack, the interface's sound, the back key and the way from the loading screen to the home screen.
class UIRoot final : public UIRootRewards {
public:
    struct UIAudio {
        engine::AudioClip menuAudioClip;
        engine::AudioClip storyAudioClip;
        engine::AudioClip playButtonTap;
        engine::AudioClip splashScreen;
        engine::AudioClip uiPopupIn;
        engine::AudioClip uiPopupOut;
        engine::AudioClip uiRewardShow;
        engine::AudioClip uiCuisineUnlock;
        engine::AudioClip gemAudioClip;
        engine::AudioClip coinReward;
        engine::AudioClip confettiOpen;
        engine::AudioClip waterballon;
        engine::AudioClip giftboxOpen;
        engine::AudioClip holiEventButton;
        engine::AudioClip eventCompletion;
        engine::AudioClip levelCompletionScreen;
        engine::AudioClip dailyRewardButtonAudio;

        static void describe(formats::Fields<UIAudio>& field);
    };

    static void describe(formats::Fields<UIRoot>& field);
    static void expose(engine::Operations<UIRoot>& operation);

    static inline engine::Ref<UIRoot> root;
    /// Finds the root before it has been created.
    static void Init();

    engine::Ref<UIPopups> popups;
    engine::Ref<UIHUD> hud;
    engine::Ref<UIResultScreen> resultScreen;
    engine::Ref<UIGameQuit> gameQuitPanel;
    engine::Ref<UItutorial> tutorial;
    engine::Ref<UICustomTutorial> uiCustomTutorial;
    engine::Ref<UIhand> hand;

    UILoadingScreen loadingScreen;
    engine::Ref<UISplash> splash;
    engine::Ref<UIProgressiveStoryController> progressiveStory;
    engine::Ref<UIHomeScreen> homeScreen;
    engine::Ref<UIWorldmap> worldMap;
    engine::Ref<UICuisineScreen> cuisineScreen;
    engine::Ref<UICredits> credit;
    engine::Ref<UILevelSelect> levelSelect;
    engine::Ref<UIPreLevelSelect> preLevelSelect;

    engine::Ref<UIMarket> market;
    engine::Ref<UIShop> shop;
    engine::Ref<ckIAPData> iapData;

    engine::Ref<UIDailyChallange> dailyChallange;
    engine::Ref<UIDailyChallengePopUp> dailyChallenges;
    engine::Ref<DailyRewardManager> dailyRewardManager;
    engine::Ref<UIRateUs> rateUs;
    engine::Ref<HoliUILevel> holiLevelSelect;
    engine::Ref<UIPreLevelSelect> holiPreLevelSelect;  ///< may be absent
    engine::Ref<UIResultScreen> holiUIResultScreen;
    engine::Ref<CheatManager> cheatManager;

    engine::Ref<engine::Object> backGround;  ///< the menus' backdrop, which hides the kitchen
    engine::Ref<engine::Object> canvasBG;    ///< a second backdrop, switched by the screens
    engine::Ref<engine::Object> storyPanel;  ///< destroyed once the story is over
    engine::Ref<engine::Object> storyTextPanel;
    engine::Ref<engine::Object> shoppanel;
    engine::Ref<engine::Object> marketpanel;
    engine::Ref<engine::Object> holiEventButton;
    engine::Ref<engine::Object> holiHungamaVfx;

    NavigationSequence navigations;
    UIAudio uiAudio;
    engine::Ref<engine::AudioSource> uiAudioSource;
    float ScaleForOddRes = 0.88f;  ///< of the store and market panels on a wide screen
    bool isbackButtonWorking = false;
    bool uiMarketButton = false;  ///< the market was opened by `OpenMarket`; the market clears it

    // Sound: ui_root_sound.cpp. What the player has switched off is muted, not skipped.

    engine::Ref<engine::AudioSource> UiAudioSource() const { return uiAudioSource; }
    static engine::MusicSource& globalAudio();
    /// Does nothing without a source or a clip.
    static void PlayLocationAudio(const engine::Ref<engine::AudioSource>& source, const engine::AudioClip& clip,
                                  bool loop = false);
    /// Plays once on the interface's own source.
    void playSound(const engine::AudioClip& clip) const { PlayLocationAudio(uiAudioSource, clip); }
    /// The tap sound.
    void PlayCommingSoon() { playSound(uiAudio.playButtonTap); }
    /// Cross-fades the music to a looping track.
    static void PlayOneShot(const engine::AudioClip& clip);
    static void MuteBackgroundAudio(bool mute);
    void MuteSFXAudio(bool mute) const;
    static void FadeInVolume(float volume);
    static void StopMenuMusic();

    // Switching screens: ui_root.cpp

    static void SetINAnimation(const engine::Ref<engine::Animator>& animator);
    static void SetIOutAnimation(const engine::Ref<engine::Animator>& animator);
    /// Makes a screen's object the top of the stack, and sends "HideRoot" to the screen that it covers.
    void AddNavigations(engine::Ref<engine::Object> obj);
    /// These four only edit the stack; no screen hears of it.
    void ClearNavigations();
    void RemoveNavigation(engine::Ref<engine::Object> obj);
    void ReplaceNavigationFromTo(engine::Ref<engine::Object> from, engine::Ref<engine::Object> to);
    void ReplaceNavigationToWorldMap(engine::Ref<engine::Object> obj);
    void OpenMarket();
    /// Appends to "Logs.txt" in the player's folder.
    static void CreateOrAppendLogs(const std::string& message);

    // Start-up: ui_root_start.cpp

    /// Leaves the loading screen: for the story if that has not been played, else for the home screen.
    void OnStartMenuPlayButton();
    void OnVideoEndCallback();
    void HideLoadingBar();

    // The back key: back_key.cpp

    /// Closes the topmost thing on the screen.
    void BackButtonPressed();
    void ResetBackButton() { isbackButtonWorking = false; }

    // Rewards that fly to the HUD, five pieces each: ui_root_effects.cpp. Points are in the world.

    /// Runs `finish` after 1.45 s, and clears the pending reward 0.2 s after that.
    void PlayRewardCollectedEffect(std::string effectName, engine::Vec3 from, engine::Vec3 to,
                                   std::function<void()> finish = {});
    engine::Routine EffectToHUD(std::string effectName, engine::Vec3 from, engine::Vec3 to,
                                std::function<void()> finish);
    void PlayCoinToHUD(engine::Vec3 start);
    void PlayHUDtoSupply(engine::Ref<engine::Object> end);

private:
    void onCreate() override;
    void start() override;
    void update() override;
    void onBackground() override;

    void readRemoteRecords();
    void ScaleForNewResolution();
    void StartLoading();
    void LoadInitialGame();
    void OnLoadingComplete();
    void DisableLoading();
    void DestroyStoryPanel();
    engine::Routine CoinToHUD(engine::Vec3 start);
    engine::Routine HUDtoSupply(engine::Ref<engine::Object> end);

    engine::RoutineHandle backKeyDebounce;
};

/// `*UIRoot::root` and its popups, for short.
inline UIRoot& uiRoot() {
    return *UIRoot::root;
}

inline UIPopups& uiPopups() {
    return *UIRoot::root->popups;
}

}  // namespace zestora
