/*
 * Runs the popup that offers supplies for a rewarded video. OnShow opens it and marks it as the
 * current and previous screen; from there the player closes it, goes on to the store or picks the
 * video card. A watched video leads to giveSupplies, which credits the supplies at once and closes
 * the popup when the reward effect ends. Each of these exits goes through OnHide, which brings
 * back the pre-level screen and leaves the actual Hide to a short timer. The flag notTrigger links
 * the video card to OnHide, so that one opening is not reported both as accepted and as declined.
 */
#include "economy/outof_supplies.h"

#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "economy/iap_data.h"
#include "economy/video_outcome.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "liveops/daily_reward_manager.h"
#include "online/internet_checker.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"
#include "ui/menus/pre_level_select.h"

namespace zestora {

ENGINE_COMPONENT(UIOutofSupplies);

namespace {
constexpr const char* ownScreen = "Out_of_Supply";
constexpr const char* preLevelScreen = "Pre_Level_Screen";
constexpr float closeDelay = 0.05f;
}  // namespace

void UIOutofSupplies::describe(formats::Fields<UIOutofSupplies>& field) {
    field.base<UIMonoProperty>();
    field("storeVfx", &UIOutofSupplies::storeVfx);
    field("OutOfSupplyValue", &UIOutofSupplies::OutOfSupplyValue);
    field("buttonPosAd", &UIOutofSupplies::buttonPosAd);
}

void UIOutofSupplies::expose(engine::Operations<UIOutofSupplies>& operation) {
    operation.base<UIMonoProperty>();
    operation("OnShow", &UIOutofSupplies::OnShow);
    operation("OnHide", &UIOutofSupplies::OnHide);
    operation("OnStoreButton", &UIOutofSupplies::OnStoreButton);
    operation("OnSecondCardSelected", &UIOutofSupplies::OnSecondCardSelected);
}

void UIOutofSupplies::Show() {
    uiRoot().dailyRewardManager->HUDButtonInteractable(false);
    UIMonoProperty::Show();
    UIRoot::SetINAnimation(root->find<engine::Animator>());
    storeVfx->setActive(true);
    // Cleared on each opening, so a video chosen last time does not silence the report of this
    // one.
    notTrigger = false;
}

void UIOutofSupplies::OnShow() {
    Show();
    uiRoot().iapData->screenName = uiRoot().iapData->previousName = ownScreen;
}

void UIOutofSupplies::Hide() {
    uiRoot().dailyRewardManager->HUDButtonInteractable(true);
    uiPopups().backPanel->setActive(false);
    UIMonoProperty::Hide();
}

void UIOutofSupplies::OnHide() {
    uiRoot().dailyRewardManager->HUDButtonInteractable(true);
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
    uiRoot().preLevelSelect->Show();
    // The panel stays for another 0.05 seconds, while the pre-level screen is already shown; Hide
    // then also switches off the shared back panel.
    invoke(&UIOutofSupplies::Hide, closeDelay);
    storeVfx->setActive(false);
    if (!notTrigger) {
        analytics().OutOfSupply(ownScreen, false);
    }
}

void UIOutofSupplies::OnStoreButton() {
    // Closing comes first because OnHide shows the pre-level screen, and the store is to be shown
    // after it. It also reports the offer as declined unless the video card was chosen.
    OnHide();
    uiRoot().iapData->Show();
}

void UIOutofSupplies::OnSecondCardSelected() {
    showVideo(*this, PointName::Out_of_Supply, reportedOutcome(preLevelScreen, [this] { giveSupplies(); }));
    analytics().OutOfSupply(ownScreen, true);
    notTrigger = true;
}

void UIOutofSupplies::giveSupplies() {
    // The supplies are added before the effect starts, so closing the popup during the flight does
    // not lose them.
    ckGameController::UpdateCurrencyAndUI(0, 0, OutOfSupplyValue);
    uiRoot().iapData->previousName = preLevelScreen;
    if (InternetChecker::isInternetAvailable) {
        analytics().SetOnlineVideoAdComplete("Out_Of_Supply", "0", "0", "0", "10", "NA");
    } else {
        analytics().SetOfflineVideoAdComplete(preLevelScreen, "0", "0");
    }
    uiRoot().PlayRewardCollectedEffect("supply", buttonPosAd->position(),
                                       uiRoot().hud->worldHud.supplyImage->position(), whileAlive([this] {
                                           // The popup may have been closed while the effect was
                                           // flying; a second OnHide would replay the sound and
                                           // show the pre-level screen again.
                                           if (root->isActiveSelf()) {
                                               OnHide();
                                           }
                                       }));
}

}  // namespace zestora
