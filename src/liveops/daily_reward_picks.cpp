/*
 * Chooses the day's two rewards from a shuffled order kept in the player's save, fills up the
 * cards, and pays a reward when it is claimed. prepareRewards copies the saved position and starts
 * GenerateRewardsData, which takes the next two entries as the real picks and adds four random
 * ones for show. ClaimReward records a claim, pays it and goes on once the collecting effect has
 * ended. When the order runs out, a new one is shuffled and the count starts again from 0.
 */
#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "core/level/list_operation.h"
#include "core/ports/online.h"
#include "core/save/data_loader.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "liveops/daily_reward_manager.h"
#include "liveops/daily_reward_meter.h"
#include "liveops/notification_manager.h"
#include "liveops/reward_card.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"

#include <algorithm>

namespace zestora {

namespace {

constexpr int rewardCount = DailyRewardRemoteData::rewardCount;
constexpr int picksInCycle = rewardCount - 1;  ///< a day needs two entries
constexpr int picksInDay = 2;
constexpr int fillerCount = 4;
constexpr float orderSeconds = 0.6f;
constexpr float stepSeconds = 0.15f;

bool isOrder(const std::vector<int>& indexes) {
    // Both tests are needed before the entries are used as positions in the reward list; an empty
    // save fails on its size.
    return indexes.size() == rewardCount &&
           std::ranges::all_of(indexes, [](int index) { return index >= 0 && index < rewardCount; });
}

void pay(const RewardData& reward) {
    const auto amountOf = [&](RewardType type) { return reward.type() == type ? reward.value : 0; };
    ckGameController::UpdateCurrencyAndUI(amountOf(RewardType::CoinReward), amountOf(RewardType::GemReward),
                                          amountOf(RewardType::SupplyReward));
}

}  // namespace

void DailyRewardManager::prepareRewards() {
    // Before the picks exist the running routine blocks a second start; afterwards the filled list
    // does.
    if (finalDataRewardsList.empty() && !generation.isRunning()) {
        rewardCollectedCount = ckGameController::playerDaya->rewardCollectedCount;
        hasRewardBeenSuffled = ckGameController::playerDaya->hasRewardBeenSuffled;
        generation = startRoutine(GenerateRewardsData());
    }
}

engine::Routine DailyRewardManager::GenerateRewardsData() {
    co_await engine::seconds(orderSeconds);
    loadOrMakeOrder();
    co_await engine::seconds(stepSeconds);

    const std::vector<RewardData>& rewards = dailyRewardRemoteData.dailyRewardList;
    // The day's second pick reads one entry past the count, so the count has to stay below
    // picksInCycle. A saved count that has reached it starts again at 0.
    if (rewardCollectedCount < 0 || rewardCollectedCount >= picksInCycle) {
        rewardCollectedCount = 0;
    }
    for (int pick = 0; pick < picksInDay; ++pick) {
        const int index =
            specificRewardIndexes.at(static_cast<std::size_t>(rewardCollectedCount) + static_cast<std::size_t>(pick));
        generatedRewardData.push_back(rewards.at(static_cast<std::size_t>(index)));
        // finalDataRewardsList keeps the first and second pick in order, while their copies among
        // the cards are shuffled below.
        finalDataRewardsList.push_back(generatedRewardData.back());
    }
    co_await engine::seconds(stepSeconds);

    for (int filler = 0; filler < fillerCount; ++filler) {
        generatedRewardData.push_back(rewards.at(static_cast<std::size_t>(engine::randomInt(0, rewardCount))));
    }
    ListOperation::Shuffle(generatedRewardData);
}

void DailyRewardManager::loadOrMakeOrder() {
    PlayerData& player = *ckGameController::playerDaya;
    specificRewardIndexes.assign(player.specifRewardIndexes.begin(), player.specifRewardIndexes.end());
    if (hasRewardBeenSuffled && isOrder(specificRewardIndexes)) {
        return;
    }
    std::vector<RewardData>& rewards = dailyRewardRemoteData.dailyRewardList;
    // Positions are written before the shuffle, because they are what gets saved: a list A, B, C
    // shuffled to C, A, B gives the order 2, 0, 1.
    for (int index = 0; RewardData & reward : rewards) {
        reward.index = index++;
    }
    // The list stays shuffled for this run, so the first day of a cycle goes through the order twice.
    ListOperation::Shuffle(rewards);
    specificRewardIndexes.clear();
    for (const RewardData& reward : rewards) {
        specificRewardIndexes.push_back(reward.index);
    }
    player.specifRewardIndexes.assign(specificRewardIndexes.begin(), specificRewardIndexes.end());
    hasRewardBeenSuffled = true;
    player.hasRewardBeenSuffled = true;
    DataLoaderController::instance().Save();
}

void DailyRewardManager::IncrementAndSaveRewardCollectedCount() {
    // The raised count is saved before it is set back, so the save can hold picksInCycle;
    // GenerateRewardsData turns that into 0.
    ckGameController::playerDaya->rewardCollectedCount = ++rewardCollectedCount;
    DataLoaderController::instance().Save();
    if (rewardCollectedCount >= picksInCycle) {
        rewardCollectedCount = 0;
        hasRewardBeenSuffled = false;
        generation = startRoutine(GenerateRewardsData());
    }
}

void DailyRewardManager::ClaimReward() {
    // Read before OnDailyRewardClaim moves the state on; the event and the callback below both
    // depend on it.
    const bool isFirst = rewardState == DailyRewardState::NotClaim;
    const RewardData reward = finalDataReward;
    analytics().SetDailyRewardEvent(std::to_string(ckGameController::playerDaya->totalDailyRewardDaysCount),
                                    reward.value, reward.type(), !isFirst,
                                    isFirst ? std::string() : std::to_string(meter->GetCurrentMultiplierValue()));
    GetRemaingTime(dailyHourTime, engine::now());
    NotificationManager::SetDailyRewardNotification();
    OnDailyRewardClaim();
    pay(reward);
    ports::cloud().saveDataToCloud();

    ShowFeedbackOfDailyReward(reward.type(), whileAlive([this, isFirst] {
                                  if (isFirst) {
                                      offerSecondPick();
                                  } else if (root->isActiveSelf()) {
                                      // The player may have closed the screen while the effect was
                                      // running.
                                      OnCloseButtonPress();
                                  }
                              }));
}

void DailyRewardManager::ShowFeedbackOfDailyReward(RewardType type, std::function<void()> popupClose) const {
    const WorldMapHud& bar = uiRoot().hud->worldHud;
    const auto fly = [&](std::string effect, const engine::Ref<engine::Object>& target) {
        uiRoot().PlayRewardCollectedEffect(std::move(effect), card(buttonId).object().position(), target->position(),
                                           std::move(popupClose));
    };
    // One case runs per call, which matters because fly moves popupClose away. A reward without an
    // effect calls it at once, or the claim would never go on to the second offer or the close.
    switch (type) {
    case RewardType::CoinReward: fly("Coin_ToHUD", bar.coinRef); break;
    case RewardType::GemReward: fly("diamond", bar.gemImage); break;
    case RewardType::SupplyReward: fly("supply", bar.supplyImage); break;
    case RewardType::PowerupReward: fly("Powerup_ToHUD", bar.powerUpCollectRef); break;
    default: popupClose(); break;
    }
}

void DailyRewardManager::OnDailyRewardClaim() {
    ckGameController::playerDaya->isDailyRewardReady = false;
    card(buttonId).vfxpanel->setActive(true);
    for (const auto& each : rewardObject) {
        each->rewardPot->interactable = false;
    }
    rewardState =
        rewardState == DailyRewardState::NotClaim ? DailyRewardState::FirstClaim : DailyRewardState::BothClaim;
    // The stored time holds the reward back after a restart on the same day, when rewardState is
    // NotClaim again.
    storeTime(lastPickKey, engine::now());
}

}  // namespace zestora
