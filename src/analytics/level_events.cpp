/*
 * Turns what happens in and around a level into analytics events: start and end, retries, trashed
 * food, continues, tutorial steps and cuisine unlocks. Callers hand in what they know, and the
 * functions add the rest from the player's record, the loaded level, the screen readings and the
 * manager's own counters. Some events pass the level through getLevelNumber together with its
 * cuisine, others send it as given. The start of a level also starts the frame rate audit, and its
 * end resets the counters for the next one.
 */
#include "analytics/analytics_manager.h"
#include "analytics/fps_auditing.h"
#include "analytics/screen_readings.h"
#include "analytics/upgrade_totals.h"
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "engine/engine.h"

namespace zestora {
namespace {

using P = EventParameter;

/// Reaching the last cuisine's extra levels is reported on both sides of this level.
constexpr int lastLevelBeforePro = 60;

// The player's record must exist before an event that reads it is sent. The reference is const, so
// building an event cannot change a balance.
const PlayerData& player() {
    return *ckGameController::playerDaya;
}

// Compares texts, since both values arrive as EventValue. A cuisine's text is its enum number, so
// callers must pass that number and not a cuisine name, and the level must be a plain decimal
// number: "60" matches 60, "060" does not.
bool isLastCuisineLevel(const EventValue& cuisine, const EventValue& level, int number) {
    return cuisine.text == EventValue(EnumCusine::IndoChiense).text && level.text == std::to_string(number);
}

// Gives the completed and unlocked events the same three parameters in the same order.
EventData cuisineMilestone(const EventValue& level, const EventValue& cuisine, const EventValue& gems) {
    return {{P::Level_Number, level}, {P::Cuisine_Number, cuisine}, {P::Source_Gems, gems}};
}

}  // namespace

// LevelConfigure::instance must exist and hold the level by now, since the time target and
// customer count are read from it. coinsShown() has no such need and gives 0 without a HUD.
void ckAnalyticsManager::setLevelStart(Value cuisineNumber, Value levelnumber) {
    engine::log("Data>> {}", EventName::Start_Level.Value);
    const Level& level = LevelConfigure::instance->currentLevel;
    // One pass over the records serves both upgrade counts below.
    const auto upgrades = UpgradeTotals::SetAllUpgradeData();
    sendAndList(EventName::Start_Level, {{P::Level_Number, getLevelNumber(cuisineNumber, levelnumber)},
                                         {P::Goal_Star_1, LevelConfigure::OneStarCoinsValue()},
                                         {P::Goal_Star_2, LevelConfigure::TwoStarCoinsValue()},
                                         {P::Goal_Star_3, LevelConfigure::ThreeStarCoinsValue()},
                                         {P::Time_Target, level.timeForLevel},
                                         {P::Count_Customers, level.totalNumberOfCustomersToServe},
                                         {P::Coins_Balance, readings::coinsShown()},
                                         {P::Gems_Balance, player()._gems},
                                         {P::Count_of_Upgrades_done_LT, upgrades.totalOverallUpgradesDone},
                                         {P::Available_Upgrades_LT, upgrades.maxAllUpgradesAvailable}});
    // The audit is optional here, and its start does nothing while it is switched off.
    if (fpsAuditing) {
        fpsAuditing->FpsAuditingStart();
    }
}

// Joins the caller's results with three counters that the manager keeps. totalUpgradesDone counts
// since the last reset, while Count_of_Upgrades_done_LT is added up anew from the open cuisine's
// records, so the two can differ.
void ckAnalyticsManager::SetLevelEnd(Value cusineNumber, Value levelnumber, Value stars, Value score,
                                     Value totalAdsWatched, Value source_Gems, Value base_Earnings, Value tip_Earnings,
                                     Value customers_Served, Value timeLeft, Value food_Trash_Count, Value levelResult,
                                     Value levelFailReason, Value timesLevelPlayed) {
    engine::log("Data>> Level Ended");
    sendAndList(EventName::End_Level,
                {{P::Level_Number, getLevelNumber(cusineNumber, levelnumber)},
                 {P::Stars, stars},
                 {P::Score, score},
                 {P::Total_Success_Ads, totalAdsWatched},
                 {P::Source_Gems, source_Gems},
                 {P::Base_Earning, base_Earnings},
                 {P::Tip_Earning, tip_Earnings},
                 {P::Customer_Served, customers_Served},
                 {P::Time_left, timeLeft},
                 {P::Food_Trash_Count, food_Trash_Count},
                 {P::Level_Result, levelResult},
                 {P::Total_Retries, timesLevelPlayed},
                 {P::Level_Fail_Reason, levelFailReason},
                 {P::Goal_Star_1, LevelConfigure::OneStarCoinsValue()},
                 {P::Goal_Star_2, LevelConfigure::TwoStarCoinsValue()},
                 {P::Goal_Star_3, LevelConfigure::ThreeStarCoinsValue()},
                 {P::Count_Customers, LevelConfigure::instance->currentLevel.totalNumberOfCustomersToServe},
                 {P::Coins_Balance, readings::coinsShown()},
                 {P::Gems_Balance, player()._gems},
                 {P::Count_of_Upgrades_done, totalUpgradesDone},
                 {P::Food_Burnt_Count, totalFoodburnt},
                 {P::Trash_Penalty, trashPenalty},
                 {P::Count_of_Upgrades_done_LT, UpgradeTotals::SetAllUpgradeData().totalOverallUpgradesDone}});
    // For level 60 of the last cuisine the screen event follows End_Level; sendProLevelData sends
    // the same one for level 61.
    if (isLastCuisineLevel(cusineNumber, levelnumber, lastLevelBeforePro)) {
        setScreenEvent(Screens::Pro_Levels_Reached);
    }
    // Reset only after the event has read them: zeroed earlier, End_Level would carry 0, and left
    // alone, they would run on into the next level.
    totalUpgradesDone = 0;
    totalFoodburnt = 0;
    trashPenalty = 0;
}

// Writes only a log line unless the level is 61, one past lastLevelBeforePro, in the last cuisine.
void ckAnalyticsManager::sendProLevelData(Value cusineNumber, Value levelnumber) const {
    engine::log("sendProLevelData {} {}", cusineNumber.text, levelnumber.text);
    if (isLastCuisineLevel(cusineNumber, levelnumber, lastLevelBeforePro + 1)) {
        engine::log("*** YES SENDING DATA FOR PRO LEVEL *** ");
        setScreenEvent(Screens::Pro_Levels_Reached);
    }
}

// Counts retries of the same level in a row, the present one included. Levels A, A, B, A give 1,
// 2, 1, 1, because only the latest level is remembered. The level comes from the running game and
// not from the arguments of SetRetries.
void ckAnalyticsManager::CheckSameLevel() {
    const std::string level = getLevelNumber(ckGameController::currentGameCusine, readings::currentLevelNumber());
    totalRetriveStreak = level == retriveLevel ? totalRetriveStreak + 1 : 1;
    retriveLevel = level;
}

void ckAnalyticsManager::SetRetries(Value cusineNumber, Value levelnumber, Value customerServed, Value foodTrashCount,
                                    Value totalRetries) {
    // Must come before the event is built, which reads totalRetriveStreak; called later, it would
    // leave the event with the streak of the retry before.
    CheckSameLevel();
    sendAndList(EventName::Retries, {{P::Level_Number, getLevelNumber(cusineNumber, levelnumber)},
                                     {P::Time_Target_Achieved, readings::wholeSecondsLeft()},
                                     {P::Customer_Served, customerServed},
                                     {P::Coins_Balance, readings::coinsShown()},
                                     {P::Gems_Balance, player()._gems},
                                     {P::Food_Trash_Count, foodTrashCount},
                                     {P::Total_Retries, totalRetries},
                                     {P::Total_Retries_Streak, totalRetriveStreak},
                                     {P::Gems_Spent, player().TotalGems_Spend}});
}

void ckAnalyticsManager::SendLevelEndCoinData(Value cusineNumber, Value levelnumber) const {
    engine::log("Data>> End of level coin");
    setEvent(EventName::End_Of_Level_Coins, {{P::Coins_Earned, player().TotalCoins_Earned},
                                             {P::Level_Number, getLevelNumber(cusineNumber, levelnumber)}});
}

void ckAnalyticsManager::SetFoodTrashEvent(Value cusineNumber, Value levelnumber, Value food_Trash_Count,
                                           Value sink_Coins, Value levelresult, Value reason) const {
    setEvent(EventName::Food_Trash, {{P::Level_Number, getLevelNumber(cusineNumber, levelnumber)},
                                     {P::Food_Trash_Count, food_Trash_Count},
                                     {P::Sink_Coins, sink_Coins},
                                     {P::Level_Result, levelresult},
                                     {P::Level_Fail_Reason, reason}});
    // Reports the same amount a second time, as spent coins under a fixed source text.
    CoinSinked(sink_Coins, "FOODTRASH");
}

// Gems_Spent is the price of this one continue, the same number as Sink_Gems, whereas SetRetries
// fills that parameter from the player's record. The coin balance comes from the record too, and
// not from the HUD as at the start and end of a level. An EventValue cannot be made from a bool,
// so the flag becomes Yes or No.
void ckAnalyticsManager::LevelContinue(int gemUsed, bool adWatched) const {
    setEvent(EventName::Level_Fail_Continue, {{P::Sink_Gems, gemUsed},
                                              {P::Watch_AD, EventValue::yesOrNo(adWatched)},
                                              {P::Time_Target_Achieved, readings::wholeSecondsLeft()},
                                              {P::Customer_Served, readings::customersServed()},
                                              {P::Coins_Balance, player()._coins},
                                              {P::Gems_Balance, player()._gems},
                                              {P::Lives_Balance, player()._supplies},
                                              {P::Food_Trash_Count, readings::handsTrashed()},
                                              {P::Continue_Streak_Count, readings::continuesTaken()},
                                              {P::Gems_Spent, gemUsed}});
}

void ckAnalyticsManager::SetPowerUpUsed(Value cuisine_number, Value level_number, Value powerUp_Name) const {
    setEvent(EventName::PowerUp_Used,
             {{P::Level_Number, getLevelNumber(cuisine_number, level_number)}, {P::PowerUp_Name, powerUp_Name}});
}

// The level is sent as given, without getLevelNumber. Each call also writes its three values to
// the error log.
void ckAnalyticsManager::SetFTUE(int levelnumber, Value stepName, Value stepnumber) const {
    engine::log("SetFTUE");
    engine::logError("SetFTUE :: levelNumber {} || stepName :: {} || stepnumber {}", levelnumber, stepName.text,
                     stepnumber.text);
    setEvent(EventName::FTUE, {{P::Level_Number, levelnumber}, {P::Step_Name, stepName}, {P::Step_No, stepnumber}});
}

void ckAnalyticsManager::SetCuisineCompletedEvent(Value levelNo, Value cuisineNo, Value sourceGems) const {
    setEvent(EventName::Cuisine_Completed, cuisineMilestone(levelNo, cuisineNo, sourceGems));
}

void ckAnalyticsManager::SetCuisineUnlockedEvent(Value levelNo, Value cuisineNo, Value sourceGems) const {
    setEvent(EventName::Cuisine_Unlocked, cuisineMilestone(levelNo, cuisineNo, sourceGems));
}

// Three cuisines have an event of their own, which carries only the days since the install, the
// field that sendDayCountAnalytics sets. Any other number matches no branch and sends nothing.
void ckAnalyticsManager::SetCusineUnlockEvent(int cuisineNumber) const {
    const EventData data{{P::DaysFromInstall, player().DaysFromInstall}};
    const auto cuisine = static_cast<EnumCusine>(cuisineNumber);
    if (cuisine == EnumCusine::Southern) {
        setEvent(EventName::Southern_Unlocked, data);
    } else if (cuisine == EnumCusine::Coastal) {
        setEvent(EventName::Coastal_Unlocked, data);
    } else if (cuisine == EnumCusine::IndoChiense) {
        setEvent(EventName::Indochina_Unlocked, data);
    }
}

// One unlock makes two reports: the event and, for the same gems, a GemSinked entry. The level
// goes out as given.
void ckAnalyticsManager::SetEarlyUnlockCuisineEvent(Value levelnumber, Value cuisineName, Value sink_Gems) const {
    setEvent(EventName::Early_Unlock_Cuisine,
             {{P::Level_Number, levelnumber}, {P::Cuisine_Name, cuisineName}, {P::Sink_Gems, sink_Gems}});
    GemSinked(sink_Gems, "EarlyUnlockCuisine");
}

void ckAnalyticsManager::reportEarlyUnlock(int overallLevel, const std::string& cuisineName, int gems) {
    SetEarlyUnlockCuisineEvent(overallLevel, cuisineName, gems);
}

void ckAnalyticsManager::SetAfterLevel4TutorialFreeGems(Value source_Gems) const {
    setEvent(EventName::After_Level4_Tutorial_Free_Gems, {{P::Source_Gems, source_Gems}});
}

}  // namespace zestora
