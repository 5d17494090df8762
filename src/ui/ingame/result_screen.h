#pragma once

#include "core/save/player_data.h"
#include "ui/framework/base_property.h"
#include "ui/framework/rewards.h"

namespace engine {
class Animator;
class Skeleton;
}  // namespace engine

namespace zestora {

class UIAnimate;

/// Ends every level: records it, pays for it and leads on. The festival kitchen has an instance of its own.
///
/// Everything is credited, and saved, the moment it is won: the level's coins and the three-star bonus as the screen
/// opens, with the level's record, and a doubling as its video ends. The counters and flights only show it, so no way
/// of leaving the screen, not even the game being killed, can lose a reward or pay it twice.
class UIResultScreen final : public UIBaseProperty {
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;
    enum class CoinRewardType { None, WinReward, VideoReward };

    static constexpr int starCount = 3;

    static void describe(formats::Fields<UIResultScreen>& field);
    static void expose(engine::Operations<UIResultScreen>& operation);

    /// The one for the open kitchen.
    static UIResultScreen& inUse();

    engine::Ref<engine::Object> homeButton;
    Objects vfxStars;

    bool isRewardActive = false;  ///< the three-star bonus of the coming level is still to be won
    bool isAdShow2X = false;      ///< the game went to the background since the doubling video was asked for
    int foodTrashCount = 0;
    int foodTrashAmount = 0;  ///< the level's penalties; zero or negative

    // Opening and closing: result_screen.cpp

    /// Ends a level that is `InGame`, 0.2 s from now. A second report meanwhile is ignored.
    void ShowWinScreen();
    void Show() override;
    /// What the messages "Hide", "HideRoot" and "ShowRoot" run.
    void close();
    void cover();
    void uncover();
    void TempHide();

    // The replay of the star bar: result_star_bar.cpp

    /// Notes how far the level's bar has come, as the place where that star will light.
    void noteStarEarned(int index);
    void resetStarBar();
    /// Lights the in-level HUD's stars.
    void SetStars();
    void SetStars(int earned);
    void DisableEffects();
    void PlayLevelWinEffect();

    // Counting the rewards up: result_rewards.cpp

    /// A row's counter has reached its amount.
    void StartNextCounter() { Activate = true; }
    /// A second counter, which nothing shows. `Counter` moves it a frame, and says whether it still runs.
    void StartCounter(int totalCurrency);
    bool Counter();
    static int CurrencyValue() { return 500; }

    // Videos: result_videos.cpp

    void OnDoubleReward();
    /// Doubles without a video.
    void AddDoubleReward();
    /// Both say that there is no video; the first not when one has taken the screen.
    void WatchAdButton2X();
    void HideLoadingBar();
    void OnBackButtonPressed();
    /// The special offer's video.
    void OnWatchAd();

    // A chest that pays the level's coins with its bonus: result_chest.cpp

    void ShowChestForReward();

    // The ways on: result_ways_on.cpp

    void OnNextButton();
    void onLoseNextButtonPressed();
    void onRestartButtonPressed();
    void onHomeButtonPressed();
    void ShowDailyChallengeTut();

private:
    /// The level's figures, as the win view and the lose view each show them.
    struct Totals {
        engine::Ref<engine::Text> txLevelNumber;
        engine::Ref<engine::Text> coinsEarned;
        engine::Ref<engine::Text> tipsEarned;
        engine::Ref<engine::Text> coinsTxt;  ///< without the tips
        engine::Ref<engine::Text> timeLeft;
        engine::Ref<engine::Text> customerServed;
        Objects starLineFills;

        static void describe(formats::Fields<Totals>& field);
    };

    /// What a watched video pays.
    struct Doubling {
        int coins = 0;
        int supplies = 0;
    };

    void update() override;

    void WinActions();
    void IsGameWin(bool isWin);
    void takeScore();
    void showTotals(const Totals& view) const;
    void PlayNavigation();
    void EnableButton(bool isActive);
    void ChangeInteractable(bool value);
    /// Lets the buttons around the screen answer again.
    static void LoseNavigation();

    // result_record.cpp
    void SetLevelEndScreenData();
    void setLevelEndDataForHoli();
    void storeLevelRecord(int earned);
    void noteOutcome(int earned);
    void reportLevelEnd(int earned) const;

    void openStarBar();
    void SetStarsObtained(int count);
    void StartPB() { isPBFill = true; }
    void growStarBar();
    void showStar(int index, bool lit);
    void celebrateBonus();
    void payBonus();
    engine::Routine ResultStarsDisplay(int starsEarned);
    void ShowConfettiEffects();

    void ShowAndGiveReward(bool givereward, int starscurrnt);
    engine::Routine StartRewardsCounter(int coins, int supply, bool GiveReward, bool isLevelSucess);
    void clearRewardRows();
    void showCoinRow(bool isLevelSucess);
    void NavigationButtonState(int earned);
    engine::Routine ButtonSequence();
    engine::Routine Holi_ButtonSequence();
    void flyCoin();
    void CoinToHUDResult();
    engine::Routine CoinToHUD();
    engine::Routine SupplyToHUD();
    void PlayFeedbackVFX();

    static void ShowRewardDoubles();
    void RewardedVideoCompleted(Doubling promised, int result);
    void RewardedVideoClosed();
    void RewardedVideoFailed();
    void FireCloseAnalytics();
    void OnRewardWithDouble(Doubling promised, bool isOnScreen);
    engine::Routine AddDoubleRewardScore();
    engine::Routine addToRow(UIRewards row, int amount);
    static void RewardVideoCompleted();

    void TapToOpenReward();
    engine::Routine OpenReward();
    /// The chest's pop-ups show `coinsRewarded` or `supplyRewarded` for a while.
    void CoinsRewardAnimation();
    void SupplyRewardAnimation();
    void ResetCoinsRewardAnimation();
    void ResetSupplyRewardAnimation();
    void popUpReward(const engine::Ref<engine::Object>& popUp, int amount, void (UIResultScreen::*reset)());

    static void RestHUDButtonsOnNext(bool isActive);
    void ScreenTOSHOW();
    bool leaveByShortcut();
    bool openUnlockedCuisine();
    void stackMenusUnderLevelSelect();
    void SaveNullPositionFromPreselect();
    void ResetOnForceNext();
    void mShowDailyChallengeTut();

    engine::Ref<engine::Object> gameWinObject;
    engine::Ref<engine::Object> gameLoseObject;
    Totals winTotals;
    Totals loseTotals;
    engine::Ref<engine::Skeleton> winChef;
    std::string winAnimationName = "Idel";
    std::vector<engine::Ref<engine::Skeleton>> confetti;
    engine::Ref<engine::Object> vfxHoliLevelWin;

    engine::Ref<engine::Object> replayButtonObject;
    engine::Ref<engine::Object> nextButtonObject;
    engine::Ref<engine::Object> reward2XButton;
    engine::Ref<engine::Text> reward2Xvalue;
    engine::Ref<UIAnimate> loseNavigations;

    Objects starsTouch;
    Objects stars;
    engine::Ref<engine::Object> myRect;
    engine::Ref<engine::Object> rewardBox;
    engine::Ref<engine::Object> rewardBoxReferance;
    engine::Ref<engine::Animator> potAnim;
    engine::Ref<engine::Object> potVfx;

    UIRewards Re_coins;
    UIRewards Re_coins_Lose;
    UIRewards Re_supply;

    engine::Ref<engine::Object> chestBoxObject;
    engine::Ref<engine::Object> chestBoxEff;
    engine::Ref<engine::Skeleton> chestGraphics;
    engine::Ref<engine::Object> coinsRewardObject;
    engine::Ref<engine::Object> supplyRewardObject;
    int coinsRewarded = 0;
    int supplyRewarded = 0;

    int totalCoins = 0;
    int tips = 0;
    int coinsWithoutTip = 0;
    PlayerData::Level lvlData;  ///< a copy of the level's record, as it was stored
    bool LevelSucessHoli = false;
    int foodTrashCountAnalytics = 0;
    std::string customerServedAnalytics;

    float increamentVal = 0.1f;  ///< the fill's growth in a frame
    float curVal = 0;
    float maxVal = 1007;
    std::vector<float> scales = std::vector<float>(starCount);  ///< the width at which each star lights; 0 is never
    int myIndex = 0;                                            ///< the next star to light
    int starIndex = 0;                                          ///< the next star effect to switch off
    bool isPBFill = false;

    int rCoins = 0;
    int rSupply = 0;
    bool Activate = false;
    CoinRewardType coinRewardType = CoinRewardType::None;
    bool adShownSuccessfull = false;

    int reward = 0;        ///< the three-star bonus, when this result has won it
    int resultNumber = 0;  ///< changes when the player leaves, so that a late video is not taken for the next result's

    bool isUpdateCounter = false;
    float speed = 5;
    float min = 0;
    float refVelocity = 0;
};

}  // namespace zestora
