/*
 * Sets up the HUD as the shared instance and as the port that gameplay talks to, and handles
 * presses on the currency bar. The coin and gem buttons both pass through `openStore`, which
 * refuses while certain other screens are open and otherwise locks Play for a moment. Level end
 * reaches the HUD through an event for which it listens while enabled.
 */
#include "ui/ingame/hud.h"

#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "economy/iap_data.h"
#include "economy/outof_supplies.h"
#include "engine/engine.h"
#include "liveops/daily_challenge_pop_up.h"
#include "liveops/daily_reward_manager.h"
#include "liveops/operation_manager.h"
#include "ui/framework/shown.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/game_quit.h"
#include "ui/ingame/tutorial/tutorial.h"
#include "ui/menus/popup_info.h"
#include "ui/menus/pre_level_select.h"
#include "ui/menus/settings_panel.h"

namespace zestora {

ENGINE_COMPONENT(UIHUD);

namespace {

constexpr float playLockSeconds = 1;
constexpr int developerGems = 100;

// One open screen from this list is enough to keep the store shut.
bool isStoreBarred() {
    const UIRoot& ui = uiRoot();
    const UIPopups& popups = uiPopups();
    // The information popup's "GO TO SHOP" comes here while that popup closes.
    return popups.infopopup->isOpen() || isShown(ui.AnimationPrefeb) || isShown(ui.tutorial) ||
           isShown(ui.gameQuitPanel) || isShown(ui.dailyRewardManager) || isShown(popups.outofSupplies) ||
           isShown(popups.settings);
}

}  // namespace

void UIHUD::describe(formats::Fields<UIHUD>& field) {
    field("worldHud", &UIHUD::worldHud);
    field("ingameHud", &UIHUD::ingameHud);
    field("raycatBlocker", &UIHUD::raycatBlocker);
}

void UIHUD::expose(engine::Operations<UIHUD>& operation) {
    operation("OnCoinButton", &UIHUD::OnCoinButton);
    operation("OnGemsButton", &UIHUD::OnGemsButton);
    operation("OnGemNetworkButton", &UIHUD::OnGemNetworkButton);
    operation("OnDailyChallengeShow", &UIHUD::OnDailyChallengeShow);
    operation("AddGemsButton", &UIHUD::AddGemsButton);
    operation("enableHudButns", &UIHUD::enableHudButns);
    operation("enablegemWatchAdButton", &UIHUD::enablegemWatchAdButton);
    operation("HideLoadingBar", &UIHUD::HideLoadingBar);
    operation("onPauseButtonClicked", &UIHUD::onPauseButtonClicked);
    operation("RresetTime", &UIHUD::RresetTime);
}

void UIHUD::onCreate() {
    instance = this;
    // Calls made through `HudPort` arrive at this object from here on, so gameplay does not need
    // to know `UIHUD`.
    ports::plug<ports::HudPort>(*this);
}

void UIHUD::onEnable() {
    listen(Events::onGameOver, &UIHUD::OnGameOver);
}

// The three tests are separate and not chained by else, because a pair code has to match two of
// them. SuppliesAndGems is 5: it fails the first test and passes the other two, so the gems and
// the supplies pulse.
void UIHUD::PlayFeedback(int index) {
    if (index == Coins || index == CoinsAndGems || index == SuppliesAndCoins) {
        worldHud.PlayAnimation(worldHud.coinRoot);
    }
    if (index == Gems || index == CoinsAndGems || index == SuppliesAndGems) {
        worldHud.PlayAnimation(worldHud.gemRoot);
    }
    if (index == Supplies || index == SuppliesAndGems || index == SuppliesAndCoins) {
        worldHud.PlayAnimation(worldHud.supplyRoot);
    }
}

void UIHUD::OnCoinButton() {
    // The store must be showing before its coin or gem handler is called, and a refused press must
    // not reach that handler at all.
    if (openStore()) {
        uiRoot().iapData->OnCoinButtonClicked();
    }
}

void UIHUD::OnGemsButton() {
    if (openStore()) {
        uiRoot().iapData->OnGemsButtonClicked();
    }
}

// Returns false with nothing changed when the store is barred. On true the store has been shown
// and the Play lock is running.
bool UIHUD::openStore() {
    if (isStoreBarred()) {
        return false;
    }
    canClickPlay = false;
    // The lock ends by time alone, one second later, whether or not the store is still open.
    invoke(&UIHUD::EnablePlayButton, playLockSeconds);
    uiRoot().iapData->Show();
    return true;
}

void UIHUD::OnDailyChallengeShow() {
    // The button is still there for a moment after Play, but the popup would then stay over the kitchen.
    const UIRoot& ui = uiRoot();
    // The festival's level selection may be absent and is checked for null first; the ordinary one
    // is taken for granted.
    const bool isLevelStarting =
        ui.preLevelSelect->IsLevelStarting() || (ui.holiPreLevelSelect && ui.holiPreLevelSelect->IsLevelStarting());
    if (dcOperationManager::isDailyChallengeStart() && !isLevelStarting) {
        uiPopups().dailyPopUp->Show();
    }
}

void UIHUD::AddGemsButton() {
    // The gems are the second argument. The call is the one that pays for a watched video, so both
    // take the same path.
    ckGameController::UpdateCurrencyAndUI(0, developerGems, 0);
}

}  // namespace zestora
