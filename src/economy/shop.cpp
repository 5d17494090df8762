/*
 * Shows the older shop panel and pays supplies for a watched video. ShowCoinShop selects the panel
 * and then calls Show, which writes the offer on its label; OnVidAdButtonCoin starts the video,
 * whose watched outcome runs giveSupplies. The label, the credit and the reward popup take their
 * amount from suppliesPerVideo, so they agree as long as the remote value does not change in
 * between.
 */
#include "economy/shop.h"

#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "economy/video_outcome.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"
#include "ui/menus/popup_info.h"

namespace zestora {

ENGINE_COMPONENT(UIShop);

namespace {
constexpr int usualSuppliesPerVideo = 10;
constexpr float closeDelay = 0.05f;
}  // namespace

void UIShop::describe(formats::Fields<UIShop>& field) {
    field.base<UIBaseProperty>();
    field("coinShopPanel", &UIShop::coinShopPanel);
    field("supplyShop", &UIShop::supplyShop);
    field("SupplyWatchAd", &UIShop::SupplyWatchAd);
    field("SupplyTextTimer", &UIShop::SupplyTextTimer);
    field("textSuppliesWatchVideo", &UIShop::textSuppliesWatchVideo);
}

void UIShop::expose(engine::Operations<UIShop>& operation) {
    operation.base<UIBaseProperty>();
    operation("OnClose", &UIShop::OnClose);
    operation("ShowCoinShop", &UIShop::ShowCoinShop);
    operation("OnVidAdButtonCoin", &UIShop::OnVidAdButtonCoin);
    operation("PlayTapSound", &UIShop::PlayTapSound);
}

void UIShop::onEnable() {
    listen(Events::onAdsCompleted, [this] {
        // The ad event can arrive while the other panel is open, so the button is brought back
        // only if the supply panel is active.
        if (supplyShop->isActiveSelf()) {
            SupplyWatchAd->setActive(true);
        }
    });
}

int UIShop::suppliesPerVideo() const {
    // Zero and negative remote values both fall back: 0 gives 10, while 25 gives 25.
    return suppliesOnWatchVideoFirebase > 0 ? suppliesOnWatchVideoFirebase : usualSuppliesPerVideo;
}

void UIShop::Show() {
    uiRoot().hud->worldHud.showAllGroups();
    UIBaseProperty::Show();
    textSuppliesWatchVideo->setText(fmt::format("+{} Supplies", suppliesPerVideo()));
}

void UIShop::OnClose() {
    // A second tap within the 0.05 seconds before Hide runs neither repeats the sound nor
    // schedules another Hide.
    if (!isInvoking(&UIShop::Hide)) {
        uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
        invoke(&UIShop::Hide, closeDelay);
    }
}

void UIShop::ShowCoinShop() {
    supplyShop->setActive(false);
    coinShopPanel->setActive(true);
    Show();
}

void UIShop::OnVidAdButtonCoin() {
    PlayTapSound();
    // Only the watched outcome is given a handler here, so no other ending of the video reaches
    // giveSupplies.
    showVideo(*this, PointName::Insufficient_Coin, {.watched = [this] { giveSupplies(); }});
}

void UIShop::giveSupplies() const {
    ++ckGameController::CuisineInfo().adsWatchedForSupplies;
    ckGameController::UpdateCurrencyAndUI(0, 0, suppliesPerVideo());
    uiPopups()
        .infopopup->ShowGeneralRewardPopUp(InfoText::VideoReward, UIDailyBonusType::SUPPLIES, suppliesPerVideo())
        .Show();
}

void UIShop::PlayTapSound() {
    uiRoot().PlayCommingSoon();
}

}  // namespace zestora
