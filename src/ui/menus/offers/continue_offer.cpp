/*
 * Offers a failed level's player a way to go on, for gems or for a video. CheckForContiniuePopUP()
 * decides whether to offer, OpenContinuePopup() fills in the seconds and the price, and the
 * level's HUD carries out the choice. Refusing through CloseContinuePopup() ends the level.
 */
#include "actors/coin_counter.h"
#include "actors/customers/customer_generator.h"
#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "economy/insufficient_gems_popup.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"
#include "ui/menus/offers/cuisine_lists.h"
#include "ui/menus/offers/gate.h"

#include <algorithm>

namespace zestora {
namespace {

IngameHud& levelHud() {
    return uiRoot().hud->ingameHud;
}

}  // namespace

bool UIRootRewards::CheckForContiniuePopUP() const {
    const LevelFail_Continue_Data& rules = continueGORemoteData;
    return passesGate("Continue",
                      {{"under the level's cap", levelHud().continueClickedCount < rules.totalTrigger},
                       {"switched on", rules.enableAd},
                       {"under the daily cap", ckGameController::playerDaya->continueDailyCap < rules.dailyCap},
                       {"customers left", ckCustomerGenerator::cGenerator->hasAnyCustomerLeft()},
                       {"no star yet", CkCoinCounter::currentCoin < LevelConfigure::OneStarCoinsValue()}});
}

// Takes the first entry whose upper level reaches the current one, so the list has to be in
// ascending order. With entries up to 10, 20 and 30, level 12 gets the second.
void UIRootRewards::OpenContinuePopup() {
    isContinuePopupExist = true;
    continuePopup->setActive(true);
    contintueAnim->setTrigger("In");

    const int level = LevelConfigure::instance->currentLevel.levelNumber;
    const auto& ranges = listOf(continueGORemoteData, ckGameController::CurrentCusine());
    const auto range = std::ranges::find_if(ranges, [level](const auto& entry) { return entry.levelRange >= level; });
    // Past the last range, say level 35 in a list that ends at 30, continueSec keeps its former
    // value.
    if (range != ranges.end()) {
        continueSec = range->seconds;
    }
    continueTime->setText(std::to_string(continueSec));
    continueGem->setText(std::to_string(continueGORemoteData.gemValue));
    uiRoot().playSound(uiRoot().uiAudio.uiPopupIn);
}

void UIRootRewards::ContinueWithGem() {
    const int price = continueGORemoteData.gemValue;
    // Having exactly the price is enough: 10 gems pay for a price of 10 and leave none.
    if (ckGameController::playerDaya->_gems < price) {
        uiPopups().uiinsufficienGems->Show();
        return;
    }
    ckGameController::UpdateCurrencyAndUI(0, -price, 0);
    levelHud().ContinueGame();
    analytics().LevelContinue(price, true);
}

void UIRootRewards::WatchAdToContinue() {
    levelHud().OnWatchAd();
}

// Game time and the in-game state are restored before TimeOver(), which then ends the level.
void UIRootRewards::CloseContinuePopup() {
    engine::setTimeScale(1);
    ckGameController::controller->SetGameState(GameState::InGame);
    hideContinuePopup();
    levelHud().TimeOver();
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
    analytics().LevelContinue(0, false);
}

// Only takes the popup away; what becomes of the level is left to the caller.
void UIRootRewards::hideContinuePopup() {
    isContinuePopupExist = false;
    contintueAnim->setTrigger("Out");
    continuePopup->setActive(false);
}

}  // namespace zestora
