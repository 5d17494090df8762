/*
 * Runs the popup that offers a video for coins or supplies. An offer stores its type and quantity,
 * and a watch button hides the popup, then asks ThirdPartyController for the video after a short
 * delay. The payment happens only in the success callback, which reads currentType and iQuantity
 * again, so both must hold their values until then.
 */
#include "online/video_ad_ai.h"

#include "core/game/game_controller.h"
#include "economy/shop.h"
#include "economy/upgrade_card.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/third_party_controller.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/popup_info.h"

namespace zestora {
namespace {

constexpr float videoDelay = 0.5f;
constexpr float closeSeconds = 0.4f;

void showReward(UIDailyBonusType type, int quantity) {
    // The title and description come from the popup's own VideoReward entry; the caller supplies
    // just the type and the quantity.
    UIPopupInfo& info = *uiPopups().infopopup;
    const PopUpData& texts = info.popUpDataList.at(InfoText::VideoReward);
    info.ShowGeneralRewardPopUp(InfoText::VideoReward, type, quantity, texts.Title, texts.Descriptaion).Show();
}

}  // namespace

ENGINE_COMPONENT(UIVideoAdAI);

void UIVideoAdAI::describe(formats::Fields<UIVideoAdAI>& field) {
    field.base<UIMonoProperty>();
    field("iMinLevel", &UIVideoAdAI::iMinLevel);
    field("iCoinLimit", &UIVideoAdAI::iCoinLimit);
    field("iSupplyLimit", &UIVideoAdAI::iSupplyLimit);
    field("isCoinsNeeded", &UIVideoAdAI::isCoinsNeeded);
    field("coinsNeeded", &UIVideoAdAI::coinsNeeded);
    field("txHeader", &UIVideoAdAI::txHeader);
    field("txCurrency", &UIVideoAdAI::txCurrency);
    field("textVideoAdLimit", &UIVideoAdAI::textVideoAdLimit);
    field("currencyImage", &UIVideoAdAI::currencyImage);
    field("offerPage", &UIVideoAdAI::offerPage);
    field("spCoin", &UIVideoAdAI::spCoin);
    field("spPowerUp", &UIVideoAdAI::spPowerUp);
}

void UIVideoAdAI::expose(engine::Operations<UIVideoAdAI>& operation) {
    operation.base<UIMonoProperty>();
    operation("ShowUpgradeCardOffer", &UIVideoAdAI::ShowUpgradeCardOffer);
    operation("OnWatchNowButton", &UIVideoAdAI::OnWatchNowButton);
    operation("WatchVideoForSupplies", &UIVideoAdAI::WatchVideoForSupplies);
    operation("OnCloseButton", &UIVideoAdAI::OnCloseButton);
    operation("OnClose", &UIVideoAdAI::OnClose);
}

bool UIVideoAdAI::isVideoAdOffer(UIVideoRewardType type, int required) const {
    const PlayerData& player = *ckGameController::playerDaya;
    if (ckGameController::CuisineInfo().totalLevelPlayed < iMinLevel) {
        return false;
    }
    // Compares the shortfall, not the price. With iCoinLimit at 100, a price of 500 passes for a
    // player with 400 coins and fails for one with 399. Types other than coins and supplies get
    // false.
    return (type == UIVideoRewardType::SUPPLIES && required - player._supplies <= iSupplyLimit) ||
           (type == UIVideoRewardType::COINS && required - player._coins <= iCoinLimit);
}

void UIVideoAdAI::ShowVideoAdOffer(UIVideoRewardType type, int quantity) {
    // A caller that wants a card's upgrade bought must set referenceCard after this call, because
    // it is cleared here.
    referenceCard = nullptr;
    // For the other types, the header, the icon and offerPage stay as they are.
    if (type == UIVideoRewardType::POWERUP || type == UIVideoRewardType::COINS) {
        offerPage->setActive(false);
        txHeader->setText("SPECIAL OFFER!");
        currencyImage->sprite = type == UIVideoRewardType::COINS ? spCoin : spPowerUp;
    }
    txCurrency->setText(fmt::format("X {}", quantity));
    currentType = type;
    iQuantity = quantity;
    Show();
}

void UIVideoAdAI::ShowUpgradeCardOffer() {
    // Does nothing unless noteCoinsNeeded last recorded a positive amount. The limit is tested
    // now, against the coins the player holds at this moment.
    if (isCoinsNeeded && isVideoAdOffer(UIVideoRewardType::COINS, coinsNeeded)) {
        engine::log("showing coin offer");
        ShowVideoAdOffer(UIVideoRewardType::COINS, coinsNeeded);
    }
}

void UIVideoAdAI::Show() {
    uiRoot().playSound(uiRoot().uiAudio.uiPopupIn);
    UIMonoProperty::Show();
    root->get<engine::Animator>().setTrigger("In");
    textVideoAdLimit->setText(std::to_string(iCoinLimit));
}

void UIVideoAdAI::Hide() {
    // On a popup that is already inactive, the base class is left alone and just the sound plays.
    if (root->isActiveSelf()) {
        UIMonoProperty::Hide();
    }
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
}

void UIVideoAdAI::OnCloseButton() {
    if (currentType == UIVideoRewardType::COINS) {
        uiRoot().shop->ShowCoinShop();
    }
    Hide();
}

void UIVideoAdAI::OnClose() {
    // The root has to stay active while the closing animation plays, so Hide follows 0.4 seconds
    // later.
    root->get<engine::Animator>().setTrigger("Out");
    invoke(&UIVideoAdAI::Hide, closeSeconds);
}

void UIVideoAdAI::OnWatchNowButton() {
    watchFor(UIVideoRewardType::COINS);
}

void UIVideoAdAI::WatchVideoForSupplies() {
    // Supplies take their quantity from the shop at the press; the coin button keeps the one
    // stored by ShowVideoAdOffer.
    iQuantity = uiRoot().shop->suppliesPerVideo();
    watchFor(UIVideoRewardType::SUPPLIES);
}

void UIVideoAdAI::watchFor(UIVideoRewardType type) {
    currentType = type;
    Hide();
    invoke(&UIVideoAdAI::playVideo, videoDelay);
}

void UIVideoAdAI::playVideo() {
    // Only success has a handler here, so a video that does not succeed pays nothing through this
    // class.
    ThirdPartyController::Instance()->ShowVideoAd(PointName::Insufficient_Coin, {},
                                                  whileAlive([this] { SuccessVideoAdPlay(); }), {});
}

void UIVideoAdAI::SuccessVideoAdPlay() {
    if (currentType == UIVideoRewardType::SUPPLIES) {
        // The third argument carries supplies, the first one coins.
        ckGameController::UpdateCurrencyAndUI(0, 0, iQuantity);
        showReward(UIDailyBonusType::SUPPLIES, iQuantity);
    } else if (currentType == UIVideoRewardType::COINS) {
        ckGameController::UpdateCurrencyAndUI(iQuantity, 0, 0);
        // The coins are credited before this point, so the card's upgrade can spend them. With a
        // card, the upgrade takes the place of the reward popup.
        if (referenceCard) {
            referenceCard->OnUpgradeButton();
        } else {
            showReward(UIDailyBonusType::COINS, iQuantity);
        }
    }
}

}  // namespace zestora
