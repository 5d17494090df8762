/*
 * Runs the balloon offer: whether it may appear, which reward it holds, and how it ends.
 * OpenBallonPannel() draws a set and keeps it in balloonReward. From there the player can watch a
 * video, which leads to winBalloon() and the shared gift box, or lose or close the offer, which
 * both go through dismissBalloon(). The counters changed on the way feed the next
 * CheckBaloonCanbeEnable().
 */
#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "core/ports/online.h"
#include "core/save/data_loader.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "online/online_screens.h"
#include "online/third_party_controller.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/level_select.h"
#include "ui/menus/offers/gate.h"

namespace zestora {
namespace {

/// Any index but the last one drawn, unless there is no other.
int drawSet(int setCount, int lastDrawn) {
    // Needs at least one set, which the caller checks. With three sets and 1 drawn last, another 1
    // is thrown away and 0 or 2 is kept; with a single set the loop ends after one draw.
    int drawn = 0;
    do {
        drawn = engine::randomInt(0, setCount);
    } while (drawn == lastDrawn && setCount > 1);
    return drawn;
}

}  // namespace

// The caps are strict and the minimums are not: with a cap of 3, a third use closes the offer,
// while a minimum of 3 levels is met by the third.
bool UIRootRewards::CheckBaloonCanbeEnable() const {
    const PlayerData& player = *ckGameController::playerDaya;
    const BallonRewardData& rules = ballonRewardData;
    return passesGate("Balloon", {{"under the daily cap", player.totalBallonClicked < rules.maxBallonReward},
                                  {"level reached", ckAnalyticsManager::GetPlayerLevelInt() >= rules.levelUnlock},
                                  {"switched on", rules.enableBallon},
                                  {"few videos today", player.totalRVadsWatched < rules.adsWatched},
                                  {"enough levels this run", levelsPlayedSessionBallon >= rules.minLevelSession},
                                  {"has rewards", !rules.rewardBallonSets.empty()}});
}

void UIRootRewards::OpenBallonPannel() {
    const auto& sets = ballonRewardData.rewardBallonSets;
    if (sets.empty()) {
        return;
    }
    // A reference into the player's record, so the new index is remembered there for the next
    // draw.
    int& lastDrawn = ckGameController::playerDaya->lastBallonIndex;
    lastDrawn = drawSet(static_cast<int>(sets.size()), lastDrawn);
    // Kept so that winBalloon() pays the set the panel showed.
    balloonReward = sets.at(lastDrawn);
    SetRewarData(balloonReward, ballonrewardContent);

    ballonPannel->setActive(true);
    ballonAnim->setTrigger("In");
    playConfetti();
    uiRoot().levelSelect->HideParent();
    uiRoot().playSound(uiRoot().uiAudio.uiPopupIn);
}

// Counts towards the daily cap and restarts the count of levels, so that the next balloon has to
// be earned again. A count still below the minimum is left to go on growing.
void UIRootRewards::useUpBalloon() {
    uiRoot().levelSelect->ballonBt->object().setActive(false);
    ++ckGameController::playerDaya->totalBallonClicked;
    if (levelsPlayedSessionBallon >= ballonRewardData.minLevelSession) {
        levelsPlayedSessionBallon = 0;
    }
}

void UIRootRewards::OnWatchAdBallon() {
    useUpBalloon();
    if (!onlineScreens::requireInternet()) {
        return;
    }
    // Nothing is paid here; the prize depends on the callback that leads to winBalloon().
    ThirdPartyController::Instance()->ShowVideoAd(PointName::Ballon_Reward_Screen, {},
                                                  whileAlive([this] { winBalloon(); }), {});
}

void UIRootRewards::winBalloon() {
    ballonPannel->setActive(false);
    const RewardSet& won = balloonReward;
    analytics().SetOnlineVideoAdComplete("Ballon_reward", won.coinValue, won.gemValue, won.powerUpValue,
                                         won.supplyValue, formats::enumName(won.powerUpType));
    // Must be set before the gift box opens, because the box takes its contents from
    // finalRewardSet.
    finalRewardSet = won;
    OpenCongragulationPannel(false);
    // Set after opening the box: if an earlier gift is still in it, opening pays that one and uses
    // up the callback stored at that moment.
    resetCallBack = [] { uiRoot().levelSelect->ShowParent(); };
}

void UIRootRewards::LoseBallon() {
    useUpBalloon();
    dismissBalloon();
    analytics().GiftRewardLose();
    DataLoaderController::instance().Save();
    ports::cloud().saveDataToCloud();
}

// Unlike LoseBallon(), this does not use the balloon up, so its button and counters stay as they
// were.
void UIRootRewards::CloseBallon() {
    dismissBalloon();
    analytics().GiftBoxCloseEvent();
}

void UIRootRewards::dismissBalloon() {
    ballonAnim->setTrigger("Out");
    ballonPannel->setActive(false);
    uiRoot().levelSelect->ShowParent();
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
}

}  // namespace zestora
