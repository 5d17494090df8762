/*
 * Names the JSON members of the remote price lists and copies their prices onto the kitchen's own
 * records. The three copyCosts() overloads walk two lists side by side and leave the steps of each
 * matching pair to copySteps(). They write in place with no rollback, so a false result means that
 * the lists did not fit, not that nothing changed.
 */
#include "core/config/remote_costs.h"

#include "core/records/decor.h"
#include "core/records/market_card.h"

#include <algorithm>

namespace zestora {

namespace {

/// Pairs steps by position. False when the remote ladder is the shorter.
template <class Remote, class Own, class Copy>
bool copySteps(const std::vector<Remote>& remote, std::vector<Own>& own, Copy copy) {
    // Stops at the shorter ladder. Three remote steps against five own ones update the first three
    // and return false; five against three update all three and return true, the surplus being
    // ignored.
    for (std::size_t step = 0; step < std::min(remote.size(), own.size()); ++step) {
        copy(remote[step], own[step]);
    }
    return remote.size() >= own.size();
}

}  // namespace

// In this and the other describe() functions the quoted name is the JSON key. A field can be
// renamed in C++ freely, but a changed string no longer matches existing texts, so unusual
// spellings have to stay.
void RawItemCosts::Step::describe(formats::Fields<Step>& field) {
    field("upgradeCost", &Step::upgradeCost);
    field("wastageCost", &Step::wastageCost);
}

void RawItemCosts::describe(formats::Fields<RawItemCosts>& field) {
    field("rawItemName", &RawItemCosts::rawItemName);
    field("rawItemId", &RawItemCosts::rawItemId);
    field("levelUpgrade", &RawItemCosts::levelUpgrade);
}

void DecorCosts::Step::describe(formats::Fields<Step>& field) {
    field("coinCost", &Step::coinCost);
    field("patienceLevelPercentIncrease", &Step::patienceLevelPercentIncrease);
}

void DecorCosts::describe(formats::Fields<DecorCosts>& field) {
    field("DecorName", &DecorCosts::DecorName);
    field("upgrades", &DecorCosts::upgrades);
}

void CardCosts::Step::describe(formats::Fields<Step>& field) {
    field("icost", &Step::icost);
}

void CardCosts::describe(formats::Fields<CardCosts>& field) {
    field("upgrades", &CardCosts::upgrades);
}

void CuisineRawItemDataNew::describe(formats::Fields<CuisineRawItemDataNew>& field) {
    field("rawItems", &CuisineRawItemDataNew::rawItems);
}

void CuisineDecorDataRemote::describe(formats::Fields<CuisineDecorDataRemote>& field) {
    field("decorUpgrades", &CuisineDecorDataRemote::decorUpgrades);
}

void CuisineApplicanceNew::describe(formats::Fields<CuisineApplicanceNew>& field) {
    field("ApplianceNorthern", &CuisineApplicanceNew::ApplianceNorthern);
    field("ApplianceSouthern", &CuisineApplicanceNew::ApplianceSouthern);
    field("ApplianceCoastal", &CuisineApplicanceNew::ApplianceCoastal);
    field("ApplianceIndoChina", &CuisineApplicanceNew::ApplianceIndoChina);
}

void NewSouthCusineData::describe(formats::Fields<NewSouthCusineData>& field) {
    field("southRawItemNewRemote", &NewSouthCusineData::southRawItemNewRemote);
    field("applianceSouthernNewRemote", &NewSouthCusineData::applianceSouthernNewRemote);
    field("southDecoreNewRemote", &NewSouthCusineData::southDecoreNewRemote);
    field("cuisineName", &NewSouthCusineData::cuisineName);
}

bool copyCosts(const std::vector<RawItemCosts>& remote, const ckRawItemList& items) {
    const auto copy = [](const RawItemCosts::Step& from, Upgrade& to) {
        to.upgradeCost = from.upgradeCost;
        to.wastageCost = from.wastageCost;
    };
    for (std::size_t index = 0; index < std::min(remote.size(), items.size()); ++index) {
        ckRawItem& item = *items[index];
        // The id is tested first, so an ingredient with another id is skipped without counting as
        // a failure, however short its ladder. Entries are not searched for: a remote list in
        // another order updates only those that happen to share a position.
        if (remote[index].rawItemId == item.rawItemId &&
            !copySteps(remote[index].levelUpgrade, item.levelUpgrade, copy)) {
            return false;
        }
    }
    // Reached with a short remote list too: 4 remote entries for 6 items update up to 4 items and
    // then return false.
    return remote.size() >= items.size();
}

// CardCosts carries no id or name, so position alone decides which card gets which price. The
// order of the remote list must be that of the market's cards.
bool copyCosts(const std::vector<CardCosts>& remote, std::vector<MarketCard>& cards) {
    const auto copy = [](const CardCosts::Step& from, MarketUpgrade& to) { to.icost = from.icost; };
    for (std::size_t index = 0; index < std::min(remote.size(), cards.size()); ++index) {
        if (!copySteps(remote[index].upgrades, cards[index].upgrades, copy)) {
            return false;
        }
    }
    return remote.size() >= cards.size();
}

bool copyCosts(const std::vector<DecorCosts>& remote, std::vector<UIDecorUpgrades>& pieces, DecorValues values) {
    const auto copy = [values](const DecorCosts::Step& from, DecorUpgrade& to) {
        to.coinCost = from.coinCost;
        // With DecorValues::Cost the piece keeps its own patience values, and only the price
        // changes.
        if (values == DecorValues::CostAndPatience) {
            to.patienceLevelPercentIncrease = from.patienceLevelPercentIncrease;
        }
    };
    for (std::size_t index = 0; index < std::min(remote.size(), pieces.size()); ++index) {
        UIDecorUpgrades& piece = pieces[index];
        if (remote[index].DecorName == piece.DecorName && !copySteps(remote[index].upgrades, piece.upgrades, copy)) {
            return false;
        }
    }
    // The comparison is the reverse of the other two overloads. For 5 pieces, 3 remote entries
    // give true, while 6 give false although the first five have already been handled.
    return remote.size() <= pieces.size();
}

}  // namespace zestora
