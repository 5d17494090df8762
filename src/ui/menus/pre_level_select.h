#pragma once

#include "core/ports/menus.h"
#include "ui/framework/base_property.h"
#include "ui/menus/power_slot.h"

namespace engine {
class Animator;
class Button;
class Skeleton;
}  // namespace engine

namespace zestora {

class LevelObjectiveView;
class UIButtonAnimate;

/// Stands between choosing a level and playing it: shows the loaded level, lets the player pick one power-up, and
/// starts the level or its lesson. The festival has a copy of its own; gameplay talks only to the main one.
class UIPreLevelSelect final : public UIBaseProperty, public ports::PreLevelPort {
public:
    using UIPower = zestora::UIPower;

    static void describe(formats::Fields<UIPreLevelSelect>& field);
    static void expose(engine::Operations<UIPreLevelSelect>& operation);

    UIPower powerBlock;
    UIPower powerBlock2;
    UIPower powerBlock3;
    std::string powerupName;                     ///< of the running level's power-up; the result screen clears it
    bool isAdShowAndroidPrelevelSelect = false;  ///< the game went to the background since the video was asked for

    // Showing and leaving: pre_level_select.cpp

    /// Opens the screen for the level that is loaded.
    void ShowScreen();
    void Show() override;
    void ShowRoot() override;
    /// Hiding the screen in either way cancels a start that is still pending.
    void Hide() override;
    void HideRoot() override;

    void OnBackButton();
    void OnHoliBackButton();
    void OnMarket();
    void ButtonState();
    void EnableObjective(bool isPowerup);
    void setRecommendedNotificationStatus(bool flag);

    // Starting and quitting a level: pre_level_play.cpp

    /// The level starts half a second later, and only then is the picked power-up spent.
    void OnPlayButton();
    void OnPrelevelSelectPlayButton();
    /// True between a press of Play and the level's start, when no menu may open any more.
    bool IsLevelStarting() const { return isInvoking(&UIPreLevelSelect::OnPrelevelSelectPlayButton); }
    static bool IsNewItemTutorialAhead();
    /// Notes the level's lesson as done, and enters regular play 0.1 s later.
    void StartLevelAfterTutorial();
    void ChangeStateToInGame();
    /// Makes sure the screen is out of the way once the level runs.
    void DisableScreen();
    /// Ends the running level without a result, and goes back to the menus.
    void ShowLevelFailfromPauseQuit();

    bool IsTutorialLevel() const { return isTutorialLevel; }
    /// Levels started since the rate-us popup last closed.
    int LevelsPlayedInCurrentSession() const { return levelsPlayedInCurrentSession; }
    void SetLevelsPlayedInCurrentSession(int levels) { levelsPlayedInCurrentSession = levels; }

    // Picking a power-up: pre_level_power_ups.cpp

    /// These two count slots from 1.
    void UseButton(int index);
    void CloseButton(int index);
    /// Buys with gems; counts slots from 0.
    void PurchasePowerup1(int index);
    /// Buys the festival's offer with coins.
    void OnPurchasePowerup();
    static bool hasEnoughCurrencyToUpgrade();
    static void DisplayWarningMessageForCoins();

    /// The lesson's gift, and the step of the lesson that allows it.
    void GiveFreePowerup();
    void SetInterractable();

    void withdrawOffers() override;

    // The first slot's video: pre_level_video.cpp

    void OnVideoAdRequested();
    void SuccessVideoAdPlay();
    /// Adds the offer to the stock and picks it; counts slots from 0.
    void VideoRewardPowerup(int index);
    /// For a video that never came.
    void enableWatchAdButton();
    void HideLoadingBar();

private:
    void onCreate() override;
    void onEnable() override;

    void SetLevelStartScreenData();
    /// Fills the power-up offers for a level with those stars.
    static void UpdatePowerBlock(int stars);
    void showBackdrop();
    void readyControls();
    void ShowHoliLevelPopup();
    static void playTap();
    static int levelNumberShown();

    void forgetLastLevel();
    void spendPickedPowerUp();
    void leaveForKitchen();
    static bool reportTasksUntilLesson();
    void StartTutorialProcess();

    void showOffer(int block, const std::shared_ptr<PowerUpsData>& power, int gemCost) override;
    void showFestivalOffer(const std::shared_ptr<PowerUpsData>& power) override;
    void markFirstOfferTaken() override;
    void grantVideoPowerUp() override { SuccessVideoAdPlay(); }
    void showNoVideoGemCost(int gems) override;
    void hideBuyPowerUpButton() override;

    UIPower& slot(int index);
    void pick(int index);
    void earnFirstOffer();
    void showFirstSlotControls(bool sellForGems);
    void hideFirstSlotControls();
    void chooseFirstSlotControls();
    bool isPowerUpLessonDue() const;
    void CheckForPowerupTutorial();

    void onVideoCompleted();
    void onVideoClosed();
    void onVideoFailed();

    bool isFestivalScreen = false;
    engine::Ref<engine::Image> currentBgImage;
    engine::Ref<engine::Text> levelNumber;
    engine::Ref<engine::Text> headerName;
    std::vector<engine::Ref<engine::Image>> Stars;
    engine::Sprite goldStar;
    engine::Sprite grayStar;
    engine::Ref<engine::Object> powerUpObject;
    engine::Ref<LevelObjectiveView> levelObjective;
    engine::Ref<engine::Animator> preLevelAnim;

    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Skeleton> supplyIcon;
    engine::Ref<engine::Object> backButtonObject;
    engine::Ref<engine::Button> shopButtonObject;
    engine::Ref<engine::Object> recommendedNotification;
    engine::Ref<UIButtonAnimate> navigations;

    engine::Ref<engine::Button> videoAdsButton;
    engine::Ref<engine::Button> buyPowerUpButton;
    engine::Ref<engine::Text> textPowerUpOnNoVideoGemCost;
    engine::Ref<engine::Button> freeButtonObj;
    engine::Ref<engine::Object> spendCoinsButton;
    engine::Ref<engine::Object> tutRefObject;

    int levelsPlayedInCurrentSession = 0;
    bool isPowerUpUseClick = false;  ///< the pick comes out of the stock
    bool isAdShownSuccesfull = false;
};

}  // namespace zestora
