#pragma once

#include "core/ports/hud.h"
#include "ui/ingame/ingame_hud.h"
#include "ui/ingame/world_map_hud.h"

namespace zestora {

/// The top layer of the scene "Game": the currency bar in the menus, and the in-level HUD with its clocks.
class UIHUD final : public engine::Component, public ports::HudPort {
public:
    /// The codes of `PlayFeedback`.
    enum Pulse { Coins = 1, Gems, Supplies, CoinsAndGems, SuppliesAndGems, SuppliesAndCoins };

    static void describe(formats::Fields<UIHUD>& field);
    static void expose(engine::Operations<UIHUD>& operation);

    static inline engine::Ref<UIHUD> instance;
    static engine::Ref<UIHUD> getInstance() { return instance; }

    WorldMapHud worldHud;
    IngameHud ingameHud;
    engine::Ref<engine::Object> raycatBlocker;  ///< keeps presses off the currency bar

    // The currency bar: hud.cpp

    bool canClickPlay = true;         ///< false for a second after the bar has opened the store
    bool isAdShowAndroid = false;     ///< the game went to the background since the gem video was asked for
    bool adShownSuccessfull = false;  ///< that video was watched
    int coinsCountAnalytics = 0;      ///< the coins shown last

    /// Pulses the groups of a `Pulse` code; any other number does nothing.
    void PlayFeedback(int index);
    void OnCoinButton();
    void OnGemsButton();
    void EnablePlayButton() { canClickPlay = true; }
    bool CanClickPlay() const { return canClickPlay; }
    void OnDailyChallengeShow();
    /// For developers.
    void AddGemsButton();

    // Gems for a video: hud_gem_video.cpp

    void SetHUDGemAdsButton();
    void OnGemNetworkButton();
    void RewardedVideoCompleted();
    void RewardedVideoClosed();
    void RewardedVideoFailed();
    /// Both say that there is no video; the first not when one has taken the screen.
    void enablegemWatchAdButton();
    void HideLoadingBar();

    // In a level: hud_level.cpp

    bool isRoutineStarted = false;  ///< the countdown runs
    float itotalTimeforLvl = 0;
    float pMaxProgressValue = 0;  ///< the star bar's maximum, in coins
    float pMaxValue = 0;          ///< the same, as it was when the last level ended

    /// A countdown that is running goes on from the new time.
    void startTimer(float totalTimeInSeconds) override;
    void startTimer(int minutes, int seconds);
    void StopTimer() { isRoutineStarted = false; }
    void ResumeTimer();
    void StartHeadStart() override;
    void StopHeadStart() override;
    void SetUIStars() override;
    /// Lets the fill follow the coins until the level ends.
    void StartSmoothProgress();
    void PlayInGameFeedback();

    void onPauseButtonClicked();
    void InteractPauseButton(bool value);
    /// Resumes with no time left, which is how a festival level is quit.
    void RresetTime();

private:
    void onCreate() override;
    void onEnable() override;

    bool openStore();
    void enableHudButns(bool isactive) { worldHud.enableHudButns(isactive); }
    void FireAnalytics();

    engine::Routine countDown();
    void tickCountdown();
    bool offerToContinue();
    engine::Routine countHeadStart();
    engine::Routine fillStarBar();
    void IngameCoinFeedback();
    void OnGameOver();

    // What gameplay asks of the HUD: hud_port.cpp

    void showLevelHud() override;
    void showMenuHud() override;
    void showLevelGoals(int customers, int seconds) override;
    void showCustomerCount(int count) override;
    void showPauseButton(bool shown) override;
    void showStarProgress(float coins) override;
    void lightStars(int count) override;
    void showPayment(int locationIndex, int coins) override;
    void flyCoinFrom(int locationIndex) override;
    void showTrashPenalty(int coins) override;
    void showBalances(int coins, int gems, int supplies) override;
    void setSupplyCountdown(const std::string& text) override;
    void hideSupplyCountdown() override;
    void hideGemVideoButton() override;
    void showGemVideoReward(int gems) override;

    engine::RoutineHandle countdown;
    engine::RoutineHandle headStart;
    engine::RoutineHandle progressCoroutine;
};

}  // namespace zestora
