/*
 * Carries an upgrade card from the press of its button to the finished step, paid for in coins,
 * with a rewarded video or through the shortage popup. Each route ends in advance, which raises
 * the game's level, steps the card's own count and starts the effect; UpdateUpgradeOnSlot redraws
 * and unlocks the card a second later. Coin and popup purchases then pass through recordPurchase,
 * which reports and saves them. The shortfall and its gem price travel in the game controller,
 * where CoinToGemCalculation leaves them for the choice of popup screen and for UpgradeUsingGems.
 */
#include "analytics/analytics_manager.h"
#include "core/game/audio_controller.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/ports/live_ops.h"
#include "core/save/data_loader.h"
#include "economy/gem_price.h"
#include "economy/insufficient_coin.h"
#include "economy/market.h"
#include "economy/upgrade_capacity.h"
#include "economy/upgrade_card.h"
#include "economy/video_outcome.h"
#include "engine/anim/particles.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "online/third_party_controller.h"
#include "online/video_ad_ai.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"
#include "ui/menus/popup_info.h"

namespace zestora {

namespace {

constexpr float refreshDelay = 1;
constexpr float effectDelay = 0.3f;
constexpr float effectSeconds = 1.3f;
// The same as effectDelay + effectSeconds, 0.3 + 1.3 = 1.6, so the recommended cards are freed at
// the moment the effect is switched off.
constexpr float recommendedLockSeconds = 1.6f;
constexpr float largestShortfallForVideo = 1000;

// The Coastal kitchen's two dipping stations share one card.
constexpr int redDipping = 6;
constexpr int blackDipping = 7;

void setRecommendedButtons(bool interactable) {
    for (const auto& card : uiRoot().market->RecommendedCards) {
        card->btButton->interactable = interactable;
    }
}

}  // namespace

// Positive only while the player is short: a cost of 500 gives 120 with 380 coins and -120 with
// 620, so callers have to deal with zero and negative results.
int UIUpgradeCard::CoinsNeeded() const {
    return iCoinCost - ckGameController::playerDaya->_coins;
}

void UIUpgradeCard::OnUpgradeButton() {
    if (!canUpgrade()) {
        return;
    }
    if (isUpgradedViaAd) {
        OnVideoAdButton();
    } else if (hasEnoughCurrencyToUpgrade()) {
        // iCoinCost must still be the price of the step just bought when Validate and
        // recordPurchase read it, so the card may not be redrawn for its next step before they
        // have run.
        advance();
        Validate();
        recordPurchase();
        Events::changeUpgradeTextColor.raise();
    } else {
        UIInsufficientCoin& popup = *uiPopups().inSufficientCoinPopup;
        popup.uiUpgradeCard = this;
        if (popup.coinShortageData.newUiEnable) {
            popup.SetNewPopuP();
            popup.Show();
        } else {
            CoinToGemCalculation();
        }
    }
}

// Remembers what the card offers now and tests later that it still offers the same. A card that
// sold level 2 when the video began fails the test once iCurrent is 3, once it shows another item,
// or once the player is in another cuisine. The card is held as a Ref and tested first, so a
// destroyed card gives false.
std::function<bool()> UIUpgradeCard::stillSellsThisStep() {
    return [card = engine::Ref(*this), cuisine = ckGameController::currentGameCusine, kind = Enumtype, id = ID,
            level = iCurrent] {
        return card && card->canUpgrade() && cuisine == ckGameController::currentGameCusine && card->Enumtype == kind &&
               card->ID == id && card->iCurrent == level;
    };
}

void UIUpgradeCard::OnVideoAdButton() {
    if (!canUpgrade() || !isUpgradedViaAd) {
        return;
    }
    const auto notice = [](int text) { return [text] { uiPopups().infopopup->showNotice(text); }; };
    const auto upgrade = [this, isOnSale = stillSellsThisStep()] {
        // The video may end long after the press, so the offer is tested again here; if it has
        // changed, neither the count of videos nor the level moves.
        if (isOnSale()) {
            ++ckGameController::CuisineInfo().adsWatchedForUpgrades;
            advance();
        }
    };
    showVideo(*this, PointName::Insufficient_Coin,
              {.watched = upgrade,
               .abandoned = notice(InfoText::UpgradeVideoClosed),
               .failed = notice(InfoText::UpgradeVideoFailed)});
}

void UIUpgradeCard::CoinToGemCalculation() {
    ckGameController& game = *ckGameController::controller;
    // A shortfall of at least 1 goes into the price: a card at 500 with 380 coins gives 120, and
    // one that has become affordable meanwhile gives 1 instead of zero or less.
    game.totalCoinDiffMarkt = static_cast<float>(std::max(CoinsNeeded(), 1));
    game.gemCostMarket = gemPrice(game.totalCoinDiffMarkt, conversionFactor);
    OnInsufficientPopUpShow();
}

void UIUpgradeCard::OnInsufficientPopUpShow() const {
    const ckGameController& game = *ckGameController::controller;
    UIInsufficientCoin& popup = *uiPopups().inSufficientCoinPopup;
    popup.Show();
    // The size of the shortfall comes before the player's gems: 1000 coins still lead to the video
    // screen, however many gems there are, while 1001 lead to the gem screen or the store.
    if (game.totalCoinDiffMarkt <= largestShortfallForVideo) {
        popup.OnADWatchScreenShow();
    } else if (ckGameController::playerDaya->_gems > game.gemCostMarket) {
        popup.OnGemScreenShow();
    } else {
        popup.OnSingleStoreShow();
    }
}

void UIUpgradeCard::UpgradeUsingGems() {
    if (!canUpgrade()) {
        return;
    }
    advance();
    constexpr std::array eventByKind{"FoodUpgrade", "StationUpgrade", "DecorUpgrade"};
    const ckGameController& game = *ckGameController::controller;
    // Read and cleared in one go, so that a video marks only this purchase; the next one is
    // reported with its gem cost unless the flag is set again.
    const bool byVideo = std::exchange(isVideoWatchForMarketUpgrade, false);
    analytics().SetCurrencyConversionEvent(ckGameController::currentGameCusine,
                                           ckGameController::CuisineInfo().currentLevel,
                                           eventByKind.at(static_cast<std::size_t>(Enumtype)), txName->text(),
                                           screenName(), static_cast<int>(game.totalCoinDiffMarkt),
                                           byVideo ? "" : std::to_string(game.gemCostMarket), byVideo ? "Yes" : "");
    recordPurchase();
}

void UIUpgradeCard::recordPurchase() const {
    ckGameController::playerDaya->TotalCoins_Spend += iCoinCost;
    // Indexed by the card's kind, so the order must follow the values of UpgradeCardType; at()
    // throws for a kind beyond the third.
    constexpr std::array senderByKind{&ckAnalyticsManager::SetItemUpgradeEvent,
                                      &ckAnalyticsManager::SetStationUpgradeEvent,
                                      &ckAnalyticsManager::SetDecorUpgradeEvent};
    const EnumCusine cuisine = ckGameController::currentGameCusine;
    const int level = ckGameController::CuisineInfo().currentLevel;
    (analytics().*senderByKind.at(static_cast<std::size_t>(Enumtype)))(cuisine, level, txName->text(), iCoinCost, "",
                                                                       screenName());
    analytics().SendCoinDataOnUpgrade(cuisine, level);
    // Comes last so that the raised total of spent coins is in place when the save is made.
    DataLoaderController::instance().Save();
}

/// Gives the player the next step, however it was paid for.
void UIUpgradeCard::advance() {
    ReportCardUpgrade();
    UpdateUpgradeLevel();
    // Marks the card the player paid on. UpdateUpgradeOnSlot reads and clears the mark, so it has
    // to be set before the next call schedules that refresh.
    wasBoughtHere = true;
    UpdateDuplicateCard();
    uiRoot().playSound(ckAudioController::instance->uiMarketItemUpgrade);
}

/// Tells the other card of the same item.
void UIUpgradeCard::ReportCardUpgrade() const {
    if (isRecommendedTile) {
        uiRoot().market->UpdateGivenID(ID, Enumtype);
    } else {
        uiRoot().market->UpdateRecommendedID(ID, Enumtype);
    }
}

void UIUpgradeCard::UpdateUpgradeLevel() const {
    switch (Enumtype) {
    case UpgradeCardType::FoodUpgrade: ckGameController::IncrementFoodUpgrade(ID); break;
    case UpgradeCardType::DecorUpgrade: ckGameController::IncrementDecorUpgrade(ID); break;
    case UpgradeCardType::ApplianceUpgrade:
        ckGameController::IncrementApplianceUpgrade(ID);
        // One purchase of station 6 in Coastal raises both 6 and 7, which keeps the two stations
        // of the shared card at the same level.
        if (ckGameController::currentGameCusine == EnumCusine::Coastal && ID == redDipping) {
            ckGameController::IncrementApplianceUpgrade(blackDipping);
        }
        break;
    }
}

// Also runs for the card that was bought, since advance ends with it. The check keeps iCurrent and
// the effect still on a card with nothing to sell.
void UIUpgradeCard::UpdateDuplicateCard() {
    if (canUpgrade()) {
        ++iCurrent;
        TriggerUpdateAfterEffect();
        RecommendedActions();
    }
}

// Expects iCurrent to be stepped already, because the picture and the kind of improvement are
// looked up for the new step. The button stays locked until UpdateUpgradeOnSlot frees it.
void UIUpgradeCard::TriggerUpdateAfterEffect() {
    isAwaitingRefresh = true;
    btButton->interactable = false;
    if (objAnimation) {
        auto& picture = objAnimation->get<Market_UpgradeCapacity>();
        if (Enumtype != UpgradeCardType::ApplianceUpgrade) {
            picture.FlipImage(step(iCurrent).picture);
        } else if (step(iCurrent).improves == Enum_Market_Card_Detail::UnlockAdditionalStaion) {
            picture.UpgradeCapacityAnimation();
        } else {
            picture.UpgradeAnimation();
        }
    }
    // The effect is a single object belonging to the market, so a card that is not showing must
    // not pull it to its own place.
    if (object().isActiveInHierarchy()) {
        playUpgradeEffect();
    }
    uiRoot().market->WaitTillUpgrade();
    invoke(&UIUpgradeCard::UpdateUpgradeOnSlot, refreshDelay);
}

void UIUpgradeCard::playUpgradeEffect() {
    constexpr engine::Vec3 nearer{0, 0, -3};
    const engine::Ref<engine::Object> effect = uiRoot().market->upgradeEffect;
    effect->setPosition(imageBG->position() + nearer);
    // The callbacks hold the effect itself and not the card. It appears 0.3 s after the purchase
    // and goes dark at 1.6 s.
    after(effectDelay, [effect] {
        effect->setActive(true);
        effect->get<engine::Particles>().play();
    });
    after(effectDelay + effectSeconds, [effect] { effect->setActive(false); });
}

void UIUpgradeCard::RecommendedActions() {
    if (isRecommendedTile) {
        setRecommendedButtons(false);
        after(recommendedLockSeconds, [] { RefreshRecommended(); });
    }
}

void UIUpgradeCard::RefreshRecommended() {
    setRecommendedButtons(true);
}

// Takes the coins without testing the balance, so OnUpgradeButton asks hasEnoughCurrencyToUpgrade
// first.
void UIUpgradeCard::Validate() const {
    ckGameController::UseCurrency(iCoinCost, 0, 0);
}

void UIUpgradeCard::UpdateUpgradeOnSlot() {
    UIMarket& market = *uiRoot().market;
    isAwaitingRefresh = false;
    if (Enumtype != UpgradeCardType::ApplianceUpgrade) {
        // Food and decor cards give up their moving picture here and show the still one until the market is rebuilt.
        SetAnimation({});
    }
    // iCurrent may have stepped past the last level, and the cap then keeps the last one on show.
    showLevel(std::min(iCurrent, iMax));
    if (isRecommendedTile && (!market.isIDStillRecommended(ID, Enumtype) || isFullyUpgraded)) {
        Hide();
        market.SetRecommendWindowStatus();
    }
    btButton->interactable = true;
    market.UpgradeDone();
    if (object().isActiveSelf()) {
        Events::onUpgradeDone.raise();
    }
    // The daily task counts a purchase once: a card that merely followed its duplicate has no mark
    // and adds nothing.
    if (std::exchange(wasBoughtHere, false)) {
        ports::dailyTasks().checkDailyTask(DailyTaskName::upgradeDone, 1);
    }
}

void UIUpgradeCard::DisplayWarningMessage() {
    const int need = CoinsNeeded();
    UIVideoAdAI& offer = *uiPopups().VidAdAi;
    // The need is passed on before the early return, so the offer also hears of zero or a negative
    // need.
    offer.noteCoinsNeeded(need);
    if (need < 1) {
        return;
    }
    UIPopupInfo& info = *uiPopups().infopopup;
    constexpr int entry = InfoText::NoCoinsForUpgrade;
    const PopUpData& text = info.popUpDataList.at(entry);
    const std::string lead = text.Descriptaion + std::to_string(need);
    engine::Object& bar = uiRoot().hud->object();
    // The offer is judged by the full price but made for the shortfall: at a cost of 500 with 380
    // coins it is asked about 500, and iQuantity becomes 120. The type, quantity and card are
    // filled in before the message with the watch button is shown.
    if (offer.isVideoAdOffer(UIVideoRewardType::COINS, iCoinCost)) {
        offer.currentType = UIVideoRewardType::COINS;
        offer.iQuantity = need;
        offer.referenceCard = this;
        info.ShowGeneralInfoForVideoAd(entry, text.Title, lead + " coins, Watch AD to upgrade!", "WATCH AD",
                                       offer.object(), "OnWatchNowButton", bar, "OnCoinButton");
    } else {
        info.ShowGeneralInfo(entry, text.Title, lead + " coins!", "GO TO SHOP", bar, "OnCoinButton");
    }
    info.Show();
}

}  // namespace zestora
