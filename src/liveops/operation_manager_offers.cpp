/*
 * Handles rerolls, the extra task and the videos that pay for them or for gems. A click leaves the
 * slot in buttonId and the price in currentGemValue; payment by gems or by video then leads to
 * RefreshTask, which draws the new task, adjusts the counters and saves. A video for gems takes
 * its own branch and leaves the slots alone. The popup's isExtraTask decides which counter a new
 * task is booked on.
 */
#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "economy/insufficient_gems_popup.h"
#include "engine/engine.h"
#include "liveops/daily_challenge_controller.h"
#include "liveops/daily_challenge_pop_up.h"
#include "liveops/operation_manager.h"
#include "online/online_screens.h"
#include "online/third_party_controller.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/popup_info.h"

namespace zestora {

namespace {

UIDailyChallengePopUp& popup() {
    return *UIDailyChallengePopUp::instance;
}

PlayerData& player() {
    return *ckGameController::playerDaya;
}

}  // namespace

bool dcOperationManager::CheckCanReRoll() {
    return player().totalReRoll > 0;
}

bool dcOperationManager::CheckUseGemReRoll() {
    return player()._gems >= rules().gemRerollValue;
}

bool dcOperationManager::CheckUseGemExtraTask() {
    return player()._gems >= rules().gemExtraTask;
}

// The cap itself no longer passes: with gemAdMax at 3, counts of 0, 1 and 2 allow another video.
bool dcOperationManager::CheckWatchAdForGem() {
    return player().totalGemsAd < rules().gemAdMax;
}

void dcOperationManager::OnReRollClick(int buttonIndex) {
    buttonId = buttonIndex;
    currentGemValue = rules().gemRerollValue;
    if (CheckCanReRoll()) {
        popup().offerReroll(player().totalReRoll, rules().maxReroll, currentGemValue);
    } else {
        popup().showOutOfRerolls();
    }
}

// The argument sets the price, but RefreshTask books by the popup's isExtraTask, so the two must
// agree when this is called.
void dcOperationManager::GemBtClickNewTask(bool isExtraTurn) {
    currentGemValue = isExtraTurn ? rules().gemExtraTask : rules().gemRerollValue;
    if (!(isExtraTurn ? CheckUseGemExtraTask() : CheckUseGemReRoll())) {
        popup().showOutOfGems(currentGemValue);
        uiPopups().uiinsufficienGems->ShowNewPopup();
        return;
    }
    // The charge comes before RefreshTask, because the save at the end of that call would
    // otherwise already have run.
    ckGameController::UpdateCurrencyAndUI(0, -currentGemValue, 0);
    RefreshTask();
    if (!isExtraTurn) {
        // Read after the refresh, so the report names the task that is now in the slot.
        analytics().DCReroll(taskIn(buttonId).name, taskIn(buttonId).taskType, currentGemValue, false);
    }
}

void dcOperationManager::WatchAdNewTask() {
    WatchAdForGEm = false;
    showVideo();
}

void dcOperationManager::WatchAdGetGem() {
    // Set before the video starts, since RewardedVideoCompleted reads it to choose between gems
    // and a new task.
    WatchAdForGEm = true;
    if (CheckWatchAdForGem()) {
        showVideo();
        return;
    }
    engine::log("GEM STORE POP");
    popup().Hide();
    uiPopups().uiinsufficienGems->ShowNewPopup();
}

void dcOperationManager::showVideo() {
    if (!onlineScreens::requireInternet()) {
        return;
    }
    // The reward comes a moment after the video, and a tap in between must not change what it buys.
    const auto completed = [this, slot = buttonId, isExtra = popup().isExtraTask] {
        // RefreshTask and GenerateNewTask read these members, so the captured values must be back
        // in place before the reward is handled.
        buttonId = slot;
        popup().isExtraTask = isExtra;
        RewardedVideoCompleted();
    };
    ThirdPartyController::Instance()->ShowVideoAd(WatchAdForGEm ? PointName::Daily_Challenge_Screen
                                                                : PointName::ReRoll_Screen,
                                                  {}, whileAlive(completed), whileAlive(RewardedVideoFailed));
}

void dcOperationManager::RewardedVideoCompleted() {
    if (WatchAdForGEm) {
        ++player().totalGemsAd;
        uiRoot().SetFinalIndivdualData(RewardType::GemReward, rules().gemsPerAD);
        analytics().SetOnlineVideoAdComplete("Out_of_Gem", "0", rules().gemsPerAD, "0", "0", "NA");
        uiRoot().OpenCongragulationPannel(false);
        return;
    }
    RefreshTask();
    // A price of 0 with true marks a reroll paid by video; GemBtClickNewTask passes the price with
    // false.
    analytics().DCReroll(taskIn(buttonId).name, taskIn(buttonId).taskType, 0, true);
    analytics().SetOnlineVideoAdComplete("ReRoll_Screen", "0", "0", "0", "0", "NA");
}

void dcOperationManager::RewardedVideoFailed() {
    uiPopups().infopopup->showNotice(InfoText::NoVideo);
    analytics().reportVideoFailed("Daily_Challenge_Screen");
}

// An extra task raises totalExtratask and leaves the rerolls as they are; a reroll takes one off
// totalReRoll, say from 2 to 1. The save stays last so that it comes after both the new task and
// the counter.
void dcOperationManager::RefreshTask() {
    GenerateNewTask();
    updateDailyChallaneUI();
    if (popup().isExtraTask) {
        ++player().totalExtratask;
    } else {
        popup().playCoins(buttonId);
        --player().totalReRoll;
        popup().CloseReRoll();
    }
    ckDailyChallengeController::saveWithPlayerData();
}

void dcOperationManager::GenerateNewTask() {
    ckDailyData& lists = ckDailyChallengeController::dailyData;
    // Kept aside during the draw, so that the pool cannot hand the same task straight back. It
    // joins avaliableList afterwards without the rest that GenerateRandom imposes. The slot must
    // already be filled, or at() throws.
    std::shared_ptr<ckTask> replaced = lists.currentList.at(static_cast<std::size_t>(buttonId));
    GenerateRandomTaskAndDoOperations(buttonId);
    lists.avaliableList.push_back(std::move(replaced));
}

}  // namespace zestora
