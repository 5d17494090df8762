#pragma once

#include "engine/base/color.h"
#include "liveops/daily_reward_data.h"
#include "liveops/day_clock.h"
#include "ui/framework/base_property.h"
#include "ui/framework/reward_pictures.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zestora {

class DailyRewardMeter;
class RewardCard;

/// The daily reward: six cards, of which the player turns one, and one more for a video. Whichever is turned pays the
/// next reward of a stored order. It lies over the home screen, outside the navigation stack.
class DailyRewardManager final : public UIBaseProperty {
public:
    enum class DailyRewardState { NotClaim, FirstClaim, WatchAds, BothClaim, NoThanks };

    static void describe(formats::Fields<DailyRewardManager>& field);
    static void expose(engine::Operations<DailyRewardManager>& operation);

    static inline engine::Ref<DailyRewardManager> instance;

    DailyRewardState rewardState = DailyRewardState::NotClaim;  ///< only a new scene takes it back
    int dailyHourTime = 0;       ///< a new day's reward is ready when this hour ends; from 0 to 22
    Countdown countdown;         ///< as last computed
    bool isPickOneMore = false;  ///< a video has earned the second pick, so the back key must not close the screen

    // Readiness and the screen: daily_reward_manager.cpp

    /// Also refreshes the countdown and the player's `isDailyRewardReady`.
    bool CheckDailyRewardStatus();
    /// That, unless the reward for signing in comes first.
    bool isDailyRewardReady();
    bool CheckIfTodayIsGreaterThanLaunchDate() const;
    void GetRemaingTime(int hour, formats::DateTime currentDateTime);

    /// Deals the cards, or shows the countdown when no reward is ready.
    void Show() override;
    void ShowDailyRewadWatingPanel();
    /// These two bring the home screen back. `Hide` also pops the stack, so buttons use `OnCloseButtonPress`.
    void Hide() override;
    void HideRoot() override;
    void OnHide();
    void OnCloseButtonPress();
    /// Switches the currency bar's buttons and that of the daily challenges.
    void HUDButtonInteractable(bool isActive);
    void DailyRewardHomeButtonStatus();

    // The cards: daily_reward_cards.cpp

    void OnButtonPress(int ButtonId);
    void OnWatchAdsForClaim();
    void OnMissThisOffer();
    /// Opens with the cards face down and ready to pick.
    void OnRewardShowButtonPressed();
    /// Turns every card up after 2 s.
    void AfterWatchAdsClaim();
    /// Turns a random card over.
    void UpdateIt();
    /// Shows the last pick on the multiplier meter, after 1 s.
    void RevealOnMeter();
    /// Counts in the preference named for that card.
    void SaveRewardData(int cardIndex);
    void SetPowerUpTypeSprite(int cardIndex, PowerUpType type) const;
    static engine::Routine StartShowAnimEnum(float wait, engine::Ref<engine::Object> shown, std::string trigger);

    // The order of rewards and the grant: daily_reward_picks.cpp

    /// Today's first and second pick; empty until they are prepared.
    std::vector<RewardData> finalDataRewardsList;

private:
    struct RewardsAmountLableColors {
        engine::Color coinLableColor;
        engine::Color gemLableColor;
        engine::Color supplyLableColor;

        static void describe(formats::Fields<RewardsAmountLableColors>& field);
    };

    void onCreate() override;
    void start() override;
    void openScreen(bool withCards);
    void returnHome();

    RewardCard& card(int index) const;
    void resetCards();
    engine::Routine dealCards();
    engine::Routine skipDealing();
    void allowPick();
    void showOnCard(const RewardCard& target, const RewardData& reward) const;
    void openAllCards();
    void offerSecondPick();
    void allowSecondPick();

    void prepareRewards();
    engine::Routine GenerateRewardsData();
    void loadOrMakeOrder();
    void IncrementAndSaveRewardCollectedCount();
    void ClaimReward();
    void ShowFeedbackOfDailyReward(RewardType type, std::function<void()> popupClose) const;
    void OnDailyRewardClaim();

    static constexpr std::string_view lastPickKey = "storeDailyRewardDateKey";

    engine::Ref<engine::Object> DailyRewardPanel;
    engine::Ref<engine::Object> DailyRewardWaitingPanel;
    engine::Ref<engine::Text> RemainingTime;
    engine::Ref<engine::Object> FirstTimeClaim;  ///< the offer of a second pick
    engine::Ref<engine::Text> tapForRewardText;
    engine::Ref<engine::Button> closeButtonUpper;
    std::vector<engine::Ref<RewardCard>> rewardObject;
    engine::Ref<DailyRewardMeter> meter;
    std::vector<engine::Sprite> refranceImageDC;  ///< coins, supplies, gems
    RefranceImages refranceImage;
    RewardsAmountLableColors rewardLableColors;

    DailyRewardRemoteData dailyRewardRemoteData;  ///< the scene's, until a sound remote one replaces it
    std::vector<int> specificRewardIndexes;       ///< this cycle's order
    int rewardCollectedCount = 0;                 ///< picks made in this cycle
    bool hasRewardBeenSuffled = false;
    std::vector<RewardData> generatedRewardData;  ///< what the cards show
    RewardData finalDataReward;                   ///< the pending pick
    int buttonId = 0;                             ///< the card that was picked last
    bool adShownSuccessfull = false;
    engine::RoutineHandle generation;
    engine::RoutineHandle dealing;
};

}  // namespace zestora
