/*
 * Reports what the player gains, spends and upgrades. Each gain or spending passes through
 * sendFlow, which adds the current level and then sends and logs the event. The three upgrade
 * events share sendUpgrade, steered by a constant UpgradeKind; it sends the upgrade itself and
 * then the matching sink flows, so one upgrade can produce up to three events. A currency
 * conversion likewise sends its own event first and its two flows after it. All of them end in
 * setEvent, and so are dropped while analytics is disabled or not ready.
 */
#include "analytics/analytics_manager.h"
#include "analytics/screen_readings.h"
#include "analytics/upgrade_totals.h"
#include "core/game/game_controller.h"
#include "engine/engine.h"

namespace zestora {

using P = EventParameter;

/// What an upgrade's event says of its kind. A station's upgrade costs coins only, so it sends no gems.
struct ckAnalyticsManager::UpgradeKind {
    EventName::Name eventName;
    P::Name countOfUpgrades;
    P::Name availableUpgrades;
    // Pointers to members, so a kind can be a compile-time constant that says which total to read,
    // while the totals themselves are fetched at each upgrade.
    int UpgradeTotals::*done;
    int UpgradeTotals::*available;
    bool sinksGems;
};

namespace {

// The initialisers follow the order of UpgradeKind's fields. The two counts have the same type, so
// swapping them would still compile and would report done as available.
constexpr ckAnalyticsManager::UpgradeKind itemUpgrade{EventName::Item_Upgrade,
                                                      P::Count_of_Upgrades_Items,
                                                      P::Available_Upgrades_Items,
                                                      &UpgradeTotals::totalItemsUpgradeDone,
                                                      &UpgradeTotals::maxItemsUpgradeAvailable,
                                                      true};
// The code says appliance where the sent texts say station; the totals read here are the appliance
// ones.
constexpr ckAnalyticsManager::UpgradeKind stationUpgrade{EventName::Station_Upgrade,
                                                         P::Count_of_Upgrades_Appliance,
                                                         P::Available_Upgrades_Appliance,
                                                         &UpgradeTotals::totalApplianceUpgradeDone,
                                                         &UpgradeTotals::maxApplianceAvailable,
                                                         false};
constexpr ckAnalyticsManager::UpgradeKind decorUpgrade{EventName::Decor_Upgrade,
                                                       P::Count_of_Upgrades_Decor,
                                                       P::Available_Upgrades_Decor,
                                                       &UpgradeTotals::totalDecorUpgradesDone,
                                                       &UpgradeTotals::maxDecorUpgradeAvailable,
                                                       true};

}  // namespace

// The check compares text, not a number: "0" is held back, but "0.0" would go out. The level is
// the current one from the readings, not one that the caller passes.
void ckAnalyticsManager::sendFlow(EventName::Name eventName, Value quantity, Value type, const EventData& extra) const {
    if (quantity.text == "0") {
        return;
    }
    // A power-up's type travels under a different parameter name from that of the other flows, so
    // the event's text decides which key is used.
    const bool isPowerUp = eventName.Value == EventName::Powerup_Sourced.Value;
    EventData data{{P::Level_Number, readings::currentLevelNumber()},
                   {isPowerUp ? P::Powerup_type : P::id_type, type},
                   {P::quantity, quantity}};
    // Extras come last, after the three parameters that every flow has.
    data.insert(data.end(), extra.begin(), extra.end());
    sendAndList(eventName, data);
}

void ckAnalyticsManager::CoinSourced(Value Quantity, Value idType) const {
    sendFlow(EventName::Coins_Sourced, Quantity, idType);
}

void ckAnalyticsManager::GemSourced(Value Quantity, Value idType) const {
    sendFlow(EventName::Gems_Sourced, Quantity, idType);
}

// Supplies gained also carry the screen that came before the store; supplies spent do not.
void ckAnalyticsManager::SuppplySourced(Value Quantity, Value idType) const {
    sendFlow(EventName::Supplies_Sourced, Quantity, idType, {{P::Previous_Screen_2, readings::screenBeforeStore()}});
}

// The name and the type part ways here: idType becomes POWERUP_TYPE, while powerUpName is added as
// an extra.
void ckAnalyticsManager::PowerUpSourced(Value Quantity, Value powerUpName, Value idType) const {
    sendFlow(EventName::Powerup_Sourced, Quantity, idType, {{P::PowerUp_Name, powerUpName}});
}

void ckAnalyticsManager::CoinSinked(Value Quantity, Value idType) const {
    sendFlow(EventName::Coins_Sinked, Quantity, idType);
}

void ckAnalyticsManager::GemSinked(Value Quantity, Value idType) const {
    sendFlow(EventName::Gems_Sinked, Quantity, idType);
}

void ckAnalyticsManager::SuppplySinked(Value Quantity, Value idType) const {
    sendFlow(EventName::Supplies_Sinked, Quantity, idType);
}

void ckAnalyticsManager::SetItemUpgradeEvent(Value cusineNumber, Value levelnumber, Value itemName, Value sink_Coins,
                                             Value sink_Gems, Value screenName) const {
    sendUpgrade(itemUpgrade, cusineNumber, levelnumber, itemName, sink_Coins, sink_Gems, screenName);
}

// sink_Gems is accepted as in the other two upgrade calls but goes nowhere, because stationUpgrade
// has sinksGems false.
void ckAnalyticsManager::SetStationUpgradeEvent(Value cusineNumber, Value levelnumber, Value itemName, Value sink_Coins,
                                                Value sink_Gems, Value screenName) const {
    sendUpgrade(stationUpgrade, cusineNumber, levelnumber, itemName, sink_Coins, sink_Gems, screenName);
}

void ckAnalyticsManager::SetDecorUpgradeEvent(Value cusineNumber, Value levelnumber, Value itemName, Value sink_Coins,
                                              Value sink_Gems, Value screenName) const {
    sendUpgrade(decorUpgrade, cusineNumber, levelnumber, itemName, sink_Coins, sink_Gems, screenName);
}

// An item upgrade for 500 coins and 0 gems sends Item_Upgrade with seven parameters, Sink_Gems 0
// among them, then COINS_SINKED with 500; sendFlow holds back the gem flow. A station's upgrade
// has six parameters and no gem flow at all. The upgrade event takes its level from the arguments,
// the flows take theirs from the readings.
void ckAnalyticsManager::sendUpgrade(const UpgradeKind& kind, Value cusineNumber, Value levelnumber, Value itemName,
                                     Value sink_Coins, Value sink_Gems, Value screenName) const {
    const auto totals = UpgradeTotals::SetAllUpgradeData();
    EventData data{{P::Level_Number, getLevelNumber(cusineNumber, levelnumber)},
                   {P::Item_Name, itemName},
                   {P::Sink_Coins, sink_Coins}};
    if (kind.sinksGems) {
        data.emplace_back(P::Sink_Gems, sink_Gems);
    }
    // In totals.*kind.done the plain dot binds first, so kind.done picks the member and .* then
    // reads it from totals.
    data.insert(data.end(), {{P::Screen_Name, screenName},
                             {kind.countOfUpgrades, totals.*kind.done},
                             {kind.availableUpgrades, totals.*kind.available}});
    setEvent(kind.eventName, data);
    // The screen's name serves as the flow's type, so spending is grouped by where the upgrade was
    // bought.
    CoinSinked(sink_Coins, screenName);
    if (kind.sinksGems) {
        GemSinked(sink_Gems, screenName);
    }
}

void ckAnalyticsManager::SendCoinDataOnUpgrade(Value cusineNumber, Value levelnumber) {
    setEvent(EventName::On_In_Game_Upgrades_Made, {{P::Coins_Spend, ckGameController::playerDaya->TotalCoins_Spend},
                                                   {P::Level_Number, getLevelNumber(cusineNumber, levelnumber)}});
    // Counted even when the event above was dropped, so the level's count does not depend on
    // analytics being ready.
    ++totalUpgradesDone;
}

// The argument eventName is a mere value, sent under Event_Name; the event itself is
// Currency_Conversion.
void ckAnalyticsManager::SetCurrencyConversionEvent(Value cusineNumber, Value levelnumber, Value eventName,
                                                    Value itemName, Value screenName, Value source_Coins,
                                                    Value sink_Gems, Value VideoWatched) const {
    setEvent(EventName::Currency_Conversion, {{P::Level_Number, getLevelNumber(cusineNumber, levelnumber)},
                                              {P::Event_Name, eventName},
                                              {P::Item_Name, itemName},
                                              {P::Screen_Name, screenName},
                                              {P::Source_Coins, source_Coins},
                                              {P::Sink_Gems, sink_Gems},
                                              {P::Watch_Video, VideoWatched}});
    // Coins come in and gems go out. Where a video paid for the coins and the gems are "0",
    // sendFlow leaves the second flow unsent.
    CoinSourced(source_Coins, screenName);
    GemSinked(sink_Gems, screenName);
}

void ckAnalyticsManager::OutOfSupply(Value screenName, bool watchAd) const {
    sendAndList(EventName::Out_of_supplies, {{P::Level_Number, readings::currentLevelNumber()},
                                             {P::Screen_Name, screenName},
                                             {P::Watch_AD, EventValue::trueOrFalse(watchAd)}});
}

// The level is the highest completed one and the cuisine is counted from 0, whereas GiftRewardLose
// reports the current level from the readings.
void ckAnalyticsManager::GiftBoxCloseEvent() const {
    setEvent(EventName::Gift_reward_Closed,
             {{P::Cuisine_Number, GetMaxedCuisinePlayed()}, {P::Level_Number, GetPlayerLevel()}});
}

void ckAnalyticsManager::GiftRewardLose() const {
    setEvent(EventName::Gift_reward_Lose, {{P::Level_Number, readings::currentLevelNumber()}});
}

void ckAnalyticsManager::SpecialOfferEvent() const {
    engine::logError("SpecialOfferEvent");
    setEvent(EventName::Special_Offer_Popup,
             {{P::Cuisine_Name, ckGameController::GetCuisineName()}, {P::Level_Number, GetPlayerLevel()}});
}

}  // namespace zestora
