#pragma once

#include "analytics/event_name.h"
#include "analytics/event_value.h"
#include "core/ports/reports.h"
#include "engine/scene/component.h"

namespace zestora {

class FPSAuditing;
enum class RewardType;
enum class TaskType;

/// What a watched video is reported to have paid.
struct VideoPrize {
    int coins = 0;
    int gems = 0;
    int powerUps = 0;
};

/// The run-long analytics front: one sender for each event. Events are dropped, not queued, until the service's
/// dependency check has succeeded; that check also starts the remote configuration.
class ckAnalyticsManager final : public engine::Component, public ports::ReportsPort {
public:
    using Value = const EventValue&;
    struct UpgradeKind;

    static void describe(formats::Fields<ckAnalyticsManager>& field);

    static inline engine::Ref<ckAnalyticsManager> instance;
    static engine::Ref<ckAnalyticsManager> Instance() { return instance; }

    bool disableAnalytics = false;            ///< app events do not look at it
    bool isFirebaseAnalyticsEnabled = false;  ///< the dependency check succeeded
    int totalUpgradesDone = 0;                ///< since the last level's end
    engine::Ref<FPSAuditing> fpsAuditing;

    // Sending, and the values that events share: analytics_manager.cpp

    /// A value that is a 32-bit integer other than -10 goes out as a number, any other as text.
    void setEvent(EventName::Name eventName, const EventData& data = {}) const;
    void setScreenEvent(Screens::Name screen) const { sendScreen(screen); }
    /// Records an app event of the social network; its values stay texts.
    static void LogSocialAppEvent(std::string_view eventName, const EventData& parameters = {});
    static void PrintDictionary(EventName::Name eventName, const EventData& data);

    /// A level's number counted through the four cuisines; "-1" for any other cuisine.
    static std::string getLevelNumber(Value cusineNumber, Value levelnumber);
    /// The highest completed level, counted through the cuisines up to the first in which none is completed.
    static int GetPlayerLevelInt();
    static std::string GetPlayerLevel() { return std::to_string(GetPlayerLevelInt()); }
    /// The last cuisine with a completed level, counted from 0.
    static std::string GetMaxedCuisinePlayed();
    int getItemBurenCount() const { return ItemBurenCount; }
    /// Seconds since the level entered play, with their fraction.
    std::string getLevelDuration() const;

    // Levels and cuisines: level_events.cpp

    void setLevelStart(Value cuisineNumber, Value levelnumber);
    /// Also clears the counts of upgrades, burnt dishes and trash penalty.
    void SetLevelEnd(Value cusineNumber, Value levelnumber, Value stars, Value score, Value totalAdsWatched,
                     Value source_Gems, Value base_Earnings, Value tip_Earnings, Value customers_Served, Value timeLeft,
                     Value food_Trash_Count, Value levelResult, Value levelFailReason, Value timesLevelPlayed);
    void sendProLevelData(Value cusineNumber, Value levelnumber) const;
    void SetRetries(Value cusineNumber, Value levelnumber, Value customerServed, Value foodTrashCount,
                    Value totalRetries);
    void SendLevelEndCoinData(Value cusineNumber, Value levelnumber) const;
    void SetFoodTrashEvent(Value cusineNumber, Value levelnumber, Value food_Trash_Count, Value sink_Coins,
                           Value levelresult, Value reason) const;
    void LevelContinue(int gemUsed, bool adWatched) const;
    void SetPowerUpUsed(Value cuisine_number, Value level_number, Value powerUp_Name) const;
    void SetFTUE(int levelnumber, Value stepName, Value stepnumber) const;
    void SetCuisineCompletedEvent(Value levelNo, Value cuisineNo, Value sourceGems) const;
    void SetCuisineUnlockedEvent(Value levelNo, Value cuisineNo, Value sourceGems) const;
    /// Only cuisines 2 to 4 have such an event.
    void SetCusineUnlockEvent(int cuisineNumber) const;
    void SetEarlyUnlockCuisineEvent(Value levelnumber, Value cuisineName, Value sink_Gems) const;
    void SetAfterLevel4TutorialFreeGems(Value source_Gems) const;

    // Currencies and upgrades: economy_events.cpp. A flow whose quantity is the text "0" is not sent.

    void CoinSourced(Value Quantity, Value idType) const;
    void GemSourced(Value Quantity, Value idType) const;
    void SuppplySourced(Value Quantity, Value idType) const;
    void PowerUpSourced(Value Quantity, Value powerUpName, Value idType) const;
    void CoinSinked(Value Quantity, Value idType) const;
    void GemSinked(Value Quantity, Value idType) const;
    void SuppplySinked(Value Quantity, Value idType) const;

    void SetItemUpgradeEvent(Value cusineNumber, Value levelnumber, Value itemName, Value sink_Coins, Value sink_Gems,
                             Value screenName) const;
    void SetStationUpgradeEvent(Value cusineNumber, Value levelnumber, Value itemName, Value sink_Coins,
                                Value sink_Gems, Value screenName) const;
    void SetDecorUpgradeEvent(Value cusineNumber, Value levelnumber, Value itemName, Value sink_Coins, Value sink_Gems,
                              Value screenName) const;
    void SendCoinDataOnUpgrade(Value cusineNumber, Value levelnumber);
    void SetCurrencyConversionEvent(Value cusineNumber, Value levelnumber, Value eventName, Value itemName,
                                    Value screenName, Value source_Coins, Value sink_Gems, Value VideoWatched) const;
    void OutOfSupply(Value screenName, bool watchAd) const;
    void GiftBoxCloseEvent() const;
    void GiftRewardLose() const;
    void SpecialOfferEvent() const;

    // Advertising: ad_events.cpp. All but the daily reward's completion are app events as well.

    void SetOnlineVideoAdRequest(Value screenName) const;
    void SetOnlineVideoAdShown(Value screenName) const;
    void SetOnlineVideoAdComplete(Value screenName, Value source_Coins, Value source_gems, Value source_powerup,
                                  Value supply, Value powerupName) const;
    void SetOfflineVideoAdComplete(Value screenName, Value source_Coins, Value source_gems) const;
    void SetOnlineVideoAdCompleteDR(Value screenName, RewardType rewardTypeRef, int rewardValue) const;
    void SetOnlineVideoAdFailed(Value screenName) const;
    void SetOfflineVideoAdFailed(Value screenName) const;
    void SetOnlineVideoAdClose(Value screenName) const;
    void SetOfflineVideoAdclose(Value screenName) const;
    /// These three send the online or the offline event, as the online flag stands.
    void reportVideoWatched(Value screenName, const VideoPrize& prize = {}) const;
    void reportVideoFailed(Value screenName) const;
    void reportVideoClosed(Value screenName) const;
    void SetOnlineForceAdRequest() const;
    void SetOnlineForceAdViewed() const;
    void SetOnlineForceAdFailed() const;

    // Challenges, rewards and notifications: live_ops_events.cpp

    void DailyChallengeComplete(Value challengName, TaskType taskType) const;
    void DailyChallengesReward(Value challengName, TaskType taskType, int value) const;
    void setDailyTaskData(Value status, Value name) const;
    void DCReroll(Value challengName, TaskType taskType, int sinkGem, bool watchAd) const;
    void SetDailyRewardEvent(Value daynumber, int rewardValue, RewardType rewardType, bool adWatch, Value reward) const;
    void SendRateUsData(Value action) const;
    void LocalNotificationRecived(Value title) const;
    void PushNotification(Value title) const;

    // Start-up and diagnostics: start_up_events.cpp

    /// Counts the days of play, and reports them at most once a UTC day.
    void sendDayCountAnalytics() const;
    void SendDataForPlayerLifeTime(Value ActiveDay, Value DaysFromInstall) const;
    void SetGameLaunchEvent(const Launch& launch) const;
    void SetLoadingTimeEvent(Value loadingTime) const;
    void SetABTestVariantNameEvent(Value abTestVarName) const;
    void SetFireBaseFailure(Value place, Value reason) const;
    void SetOnGPG_Sign_In_Success() const;
    void DeviceInfo() const;
    void SetAverageFPS(Value avgFpsValue) const;

private:
    void onCreate() override;
    void start() override;
    void onForeground() override;
    void onDependenciesChecked(bool available);

    bool isReady() const override { return isFirebaseAnalyticsEnabled; }
    void reportScreen(std::string_view name) override { sendScreen(name); }
    void reportLoadingTime(int seconds) override { SetLoadingTimeEvent(seconds); }
    void reportLaunch(const Launch& launch) override { SetGameLaunchEvent(launch); }
    void reportVariant(const std::string& name) override { SetABTestVariantNameEvent(name); }
    void reportEarlyUnlock(int overallLevel, const std::string& cuisineName, int gems) override;
    void startFrameRateAudit() override;

    void sendScreen(std::string_view name) const;
    void sendAndList(EventName::Name eventName, const EventData& data) const;
    void sendFlow(EventName::Name eventName, Value quantity, Value type, const EventData& extra = {}) const;
    /// The upgrade's event, then the coins and gems that it sank.
    void sendUpgrade(const UpgradeKind& kind, Value cusineNumber, Value levelnumber, Value itemName, Value sink_Coins,
                     Value sink_Gems, Value screenName) const;
    void sendToBoth(EventName::Name eventName, const EventData& data) const;
    void sendNotification(EventName::Name eventName, Value title) const;
    void CheckSameLevel();

    std::string retriveLevel;  ///< the overall level of the last retry
    int totalRetriveStreak = 1;
};

/// The front, for the screens that report through it.
inline ckAnalyticsManager& analytics() {
    return *ckAnalyticsManager::instance;
}

}  // namespace zestora
