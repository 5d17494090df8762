/*
 * Offers ways out when the player lacks the coins for an upgrade. In the old design one of three
 * offers is shown, and paying with gems or a video sets the coins to zero and has the linked
 * upgrade card complete its step. In the new design SetNewPopuP fixes the reward,
 * WatchAdButtonClick asks for the video, claimReward accepts the result, and CloseInit credits the
 * coins and closes the popup. The shortfall and its gem price are read from the game controller,
 * so they must be up to date before an old offer is shown.
 */
#include "economy/insufficient_coin.h"

#include "analytics/analytics_manager.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "economy/iap_data.h"
#include "economy/upgrade_card.h"
#include "economy/video_outcome.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "online/online_screens.h"
#include "online/third_party_controller.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"
#include "ui/menus/popup_info.h"

namespace zestora {

ENGINE_COMPONENT(UIInsufficientCoin);

namespace {

std::string askAboutShortfall(std::string_view question) {
    return fmt::format("You need <color=#ff0000ff>{} coins </color>more to complete this upgrade, {}",
                       static_cast<int>(ckGameController::controller->totalCoinDiffMarkt), question);
}

}  // namespace

void UIInsufficientCoin::describe(formats::Fields<UIInsufficientCoin>& field) {
    field.base<UIMonoProperty>();
    field.base<ShortageOffer>();
    field("storeButton", &UIInsufficientCoin::storeButton);
    field("watchAd", &UIInsufficientCoin::watchAd);
    field("midStoreButton", &UIInsufficientCoin::midStoreButton);
    field("gemButton", &UIInsufficientCoin::gemButton);
    field("gemButnValue", &UIInsufficientCoin::gemButnValue);
    field("contentRequiredCoin", &UIInsufficientCoin::contentRequiredCoin);
    field("coinTextAd", &UIInsufficientCoin::coinTextAd);
}

void UIInsufficientCoin::expose(engine::Operations<UIInsufficientCoin>& operation) {
    operation.base<UIMonoProperty>();
    operation("OnShow", &UIInsufficientCoin::OnShow);
    operation("OnHide", &UIInsufficientCoin::OnHide);
    operation("OnStoreButton", &UIInsufficientCoin::OnStoreButton);
    operation("OnVideoAdButton", &UIInsufficientCoin::OnVideoAdButton);
    operation("OnGemButtonClicked", &UIInsufficientCoin::OnGemButtonClicked);
    operation("WatchAdButtonClick", &UIInsufficientCoin::WatchAdButtonClick);
    operation("WatchAdButtonUpgrade", &UIInsufficientCoin::WatchAdButtonUpgrade);
    operation("HideLoadingBar", &UIInsufficientCoin::HideLoadingBar);
}

void UIInsufficientCoin::onCreate() {
    // The settings are read once, here; the ad limit and the reward shown later both go by this
    // copy.
    coinShortageData = ShortageData::read("CoinShortageData");
}

void UIInsufficientCoin::Show() {
    UIMonoProperty::Show();
    UIRoot::SetINAnimation(root->find<engine::Animator>());
}

void UIInsufficientCoin::Hide() {
    // A reward can arrive after the popup was closed, when the dimmer may be another's.
    if (root->isActiveSelf()) {
        uiPopups().backPanel->setActive(false);
        UIMonoProperty::Hide();
    }
}

void UIInsufficientCoin::OnHide() {
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
    Hide();
}

void UIInsufficientCoin::OnStoreButton() {
    OnHide();
    uiRoot().iapData->Show();
    // The handler is called although Show already opens the coin tab, because it also sets the
    // store's names for analytics.
    uiRoot().iapData->OnCoinButtonClicked();
}

// Leaves one of the three buttons active, so the offer must be one of them. The separate store
// button accompanies the video and gem offers, but goes when the store is itself the offer, which
// would otherwise appear twice.
void UIInsufficientCoin::showOffer(const engine::Ref<engine::Object>& offer, const std::string& message) const {
    for (const auto& button : {watchAd, gemButton, midStoreButton}) {
        button->setActive(button == offer);
    }
    storeButton->setActive(offer != midStoreButton);
    contentRequiredCoin->setText(message);
}

void UIInsufficientCoin::OnADWatchScreenShow() const {
    showOffer(watchAd, askAboutShortfall("Would you like to watch an AD to make up the difference?"));
}

void UIInsufficientCoin::OnGemScreenShow() const {
    gemButnValue->setText(std::to_string(ckGameController::controller->gemCostMarket));
    showOffer(gemButton,
              askAboutShortfall("Would you like to spend <color=#ff0000ff>GEMS </color>to make up the Difference?"));
}

void UIInsufficientCoin::OnSingleStoreShow() const {
    showOffer(midStoreButton, "You do not have enough coins to complete this Upgrade!");
}

void UIInsufficientCoin::OnGemButtonClicked() {
    // The popup closes whatever the checks below decide. With no card, a card that cannot upgrade
    // or too few gems, nothing is spent; gems equal to the price are enough.
    OnHide();
    const int price = ckGameController::controller->gemCostMarket;
    if (!uiUpgradeCard || !uiUpgradeCard->canUpgrade() || ckGameController::playerDaya->_gems < price) {
        return;
    }
    // The coins at hand count towards the upgrade and the gems cover the rest. At a cost of 1,000
    // with 700 held, the 700 go and the gem price stands for the missing 300.
    ckGameController::playerDaya->_coins = 0;
    ckGameController::UseCurrency(0, price, 0);
    uiUpgradeCard->UpgradeUsingGems();
    ckGameController::UpdateUI();
}

void UIInsufficientCoin::OnVideoAdButton() {
    if (!onlineScreens::requireInternet()) {
        return;
    }
    // Cleared for each request, so that WatchAdButtonUpgrade does not judge this video by the one
    // before.
    isAdShowUpgrade = false;
    OnHide();
    uiPopups().ActiveLoadingBar(false);

    // The player may tap another card, or spend coins, before the reward comes: it is good only for this shortfall.
    const auto settle = [card = uiUpgradeCard, isOnSale = uiUpgradeCard->stillSellsThisStep(),
                         shortfall = uiUpgradeCard->CoinsNeeded()] {
        // If 300 coins were missing at the tap and the player has since spent 50, the card needs
        // 350 and the reward is dropped. If the player has earned 100 instead, it needs 200 and
        // the upgrade goes ahead.
        if (isOnSale() && card->CoinsNeeded() <= shortfall) {
            settleByVideo(*card, shortfall);
        }
    };
    showVideo(*this, PointName::Insufficient_Coin, reportedOutcome(uiUpgradeCard->screenName(), settle));
}

void UIInsufficientCoin::settleByVideo(UIUpgradeCard& card, int shortfall) {
    uiPopups().ActiveLoadingBar(false);
    // The controller's value may have changed while the video ran, so the shortfall from the time
    // of the tap is put back before the card upgrades.
    ckGameController::controller->totalCoinDiffMarkt = static_cast<float>(shortfall);
    ckGameController::playerDaya->_coins = 0;
    ckGameController::UpdateUI();
    // Set before the upgrade call, so that the flag already stands while the card does its work.
    card.isVideoWatchForMarketUpgrade = true;
    card.UpgradeUsingGems();
    analytics().reportVideoWatched(card.screenName());
}

void UIInsufficientCoin::WatchAdButtonUpgrade() {
    // With the flag set only the loading bar goes; without it the player is also told that there
    // is no video.
    if (isAdShowUpgrade) {
        uiPopups().ActiveLoadingBar(false);
    } else {
        HideLoadingBar();
    }
}

void UIInsufficientCoin::HideLoadingBar() {
    uiPopups().ActiveLoadingBar(false);
    uiPopups().infopopup->showNotice(InfoText::NoVideo);
}

bool UIInsufficientCoin::canWatchVideo() const {
    // The limit itself is excluded: with a limit of 3, counts of 0, 1 and 2 allow a video and 3
    // does not.
    return coinShortageData.enableAd && ckGameController::playerDaya->coinsAdd < coinShortageData.adLimit;
}

void UIInsufficientCoin::SetNewPopuP() {
    // Both claimReward and CloseInit pay out this stored value, so this must run before the video
    // is asked for; until then it is 0.
    coinAdValue = showNewPanel(coinShortageData, canWatchVideo(), *coinTextAd);
    Events::changeUpgradeTextColor.raise();
}

void UIInsufficientCoin::WatchAdButtonClick() {
    // Availability is tested now and again in claimReward, since the count may have changed by the
    // time the video ends.
    watchForReward(*this, canWatchVideo(),
                   {PointName::CoinShortage_Screen, "Coin_ToHUD", uiRoot().hud->worldHud.coinRef,
                    [this] { return claimReward(); }, whileAlive([this] { CloseInit(); })});
}

bool UIInsufficientCoin::claimReward() {
    // The base class decides, and needs its name spelled out because this method hides it. A
    // refusal returns before any value is handed to the interface.
    if (!ShortageOffer::claimReward(canWatchVideo(), ckGameController::playerDaya->coinsAdd)) {
        return false;
    }
    uiRoot().SetFinalIndivdualData(coinAdValue, 0, 0, 0);
    ckGameController::UpdateUI();
    return true;
}

void UIInsufficientCoin::CloseInit() {
    // Clears the value that claimReward set, before the coins are credited.
    uiRoot().SetFinalIndivdualData(0, 0, 0, 0);
    // Closing is left to the callback, because the panel must not be reset before creditReward is
    // done with it.
    creditReward(coinAdValue, 0, [this] {
        ResetNewUIPannel();
        OnHide();
        Events::changeUpgradeTextColor.raise();
    });
}

}  // namespace zestora
