/*
 * Shows the popup for missing gems in two modes, which canHide tells apart. Show and the base
 * class's Hide work through the screen stack, while ShowNewPopup activates the root by itself and
 * so needs closeOutsideStack to undo it. The video offer runs through the shared ShortageOffer
 * steps, with gemAdValue carrying the reward from SetNewPopuP to CloseInit.
 */
#include "economy/insufficient_gems_popup.h"

#include "core/game/game_controller.h"
#include "economy/iap_data.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "liveops/daily_challenge_controller.h"
#include "liveops/daily_challenge_pop_up.h"
#include "ui/framework/shown.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"

namespace zestora {

ENGINE_COMPONENT(UIInsufficientGemsPopup);

void UIInsufficientGemsPopup::describe(formats::Fields<UIInsufficientGemsPopup>& field) {
    field.base<UIBaseProperty>();
    field.base<ShortageOffer>();
    field("gemTextAd", &UIInsufficientGemsPopup::gemTextAd);
}

void UIInsufficientGemsPopup::expose(engine::Operations<UIInsufficientGemsPopup>& operation) {
    operation.base<UIBaseProperty>();
    operation("OnShow", &UIInsufficientGemsPopup::OnShow);
    operation("ShowNewPopup", &UIInsufficientGemsPopup::ShowNewPopup);
    operation("OnHide", &UIInsufficientGemsPopup::OnHide);
    operation("OnStoreButton", &UIInsufficientGemsPopup::OnStoreButton);
    operation("WatchAdButtonClick", &UIInsufficientGemsPopup::WatchAdButtonClick);
}

void UIInsufficientGemsPopup::onCreate() {
    gemShortageData = ShortageData::read("GemShortageData");
}

void UIInsufficientGemsPopup::Show() {
    // The screen that this covers takes the dimmer with it, so that comes last.
    UIBaseProperty::Show();
    uiPopups().backPanel->setActive(true);
}

void UIInsufficientGemsPopup::OnShow() {
    if (isShown(uiPopups().dailyPopUp)) {
        uiPopups().dailyPopUp->Hide();
    }
    Show();
}

void UIInsufficientGemsPopup::ShowNewPopup() {
    if (gemShortageData.newUiEnable) {
        SetNewPopuP();
    }
    uiPopups().backPanel->setActive(true);
    root->setActive(true);
    UIRoot::SetINAnimation(root->find<engine::Animator>());
    // The base class's Show was not called, so its Hide must not be either; this flag sends Hide
    // the other way.
    canHide = true;
}

void UIInsufficientGemsPopup::Hide() {
    // Once the popup is closed, canHide is false and the root inactive, so a further call does
    // nothing.
    if (canHide) {
        closeOutsideStack();
    } else if (root->isActiveSelf()) {
        uiPopups().backPanel->setActive(false);
        UIBaseProperty::Hide();
    }
}

void UIInsufficientGemsPopup::closeOutsideStack() {
    canHide = false;
    root->setActive(false);
    uiRoot().hud->raycatBlocker->setActive(false);
    // The daily challenges may still lie beneath and need the dimmer, so it goes only when they
    // are not shown.
    uiPopups().backPanel->setActive(isShown(uiPopups().dailyPopUp));
    ResetNewUIPannel();
}

void UIInsufficientGemsPopup::OnHide() {
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
    Hide();
}

void UIInsufficientGemsPopup::OnStoreButton() {
    OnHide();
    uiRoot().iapData->Show();
    // The tab is picked after Show, which opens the coin tab and would undo an earlier choice.
    uiRoot().iapData->OnGemsButtonClicked();
}

bool UIInsufficientGemsPopup::canWatchVideo() const {
    // The switch comes from the shortage settings but the limit from the daily challenges, so that
    // controller must exist first.
    return gemShortageData.enableAd &&
           ckGameController::playerDaya->gemsAdd < ckDailyChallengeController::instace->dailyChallengeData.gemAdMax;
}

void UIInsufficientGemsPopup::SetNewPopuP() {
    uiRoot().hud->raycatBlocker->setActive(true);
    gemAdValue = showNewPanel(gemShortageData, canWatchVideo(), *gemTextAd);
}

void UIInsufficientGemsPopup::WatchAdButtonClick() {
    watchForReward(*this, canWatchVideo(),
                   {PointName::GemShortageScreen, "diamond", uiRoot().hud->worldHud.gemImage,
                    [this] { return claimReward(); }, whileAlive([this] { CloseInit(); })});
}

bool UIInsufficientGemsPopup::claimReward() {
    return ShortageOffer::claimReward(canWatchVideo(), ckGameController::playerDaya->gemsAdd);
}

void UIInsufficientGemsPopup::CloseInit() {
    creditReward(0, gemAdValue, [this] {
        // The player may have closed the popup before the gems were credited; the flag is then
        // already down and there is nothing left to close.
        if (canHide) {
            closeOutsideStack();
        }
    });
}

}  // namespace zestora
