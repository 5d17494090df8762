/*
 * Keeps a list of suggested upgrades for each kitchen, read from remote JSON, and turns the
 * entries that fit the player's progress into cards of the recommended tab. `LoadTheseRecommended`
 * starts from empty lists, filters the entries and gives each accepted item the next free slot.
 * Marks, kept as repeated ids in one list per kind, count how many purchases a card outlasts.
 * After a purchase, `isIDStillRecommended` uses up a mark and `SetRecommendWindowStatus` brings
 * the tab in line with the cards still showing.
 */
#include "core/config/remote_records.h"
#include "core/config/remote_store.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "core/level/level_configure.h"
#include "economy/market.h"
#include "economy/upgrade_card.h"
#include "engine/engine.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/pre_level_select.h"

#include <algorithm>

namespace zestora {

namespace {

// The type arrives as a plain number, so its range is checked before it is cast to the enum and
// used as an index into `cardIcon`.
bool isKnownKind(int type) {
    return type >= 0 && type <= static_cast<int>(UpgradeCardType::DecorUpgrade);
}

}  // namespace

void UIMarket::SetAllCuisineRecommendFromRC() {
    const std::string& text = ckFireCompleteTask::instance->recommendedListAllCuisine;
    const std::optional<RecommendedMapList> lists = readRemote<RecommendedMapList>(text);
    // Text that cannot be read leaves all the lists as they were.
    if (!lists) {
        engine::logError("Conversion json error of recommenddata data >> {}", text);
        return;
    }
    // Same order as `kitchenIndex`, which later selects from `recommendedByKitchen`.
    const std::array byKitchen{&lists->NorthRecommendList, &lists->SouthRecommendList, &lists->South2RecommendList,
                               &lists->CoastalRecommendList, &lists->IndoChinaRecommendList};
    for (std::size_t kitchen = 0; kitchen < byKitchen.size(); ++kitchen) {
        // A list that is absent from the JSON keeps its present entries, whereas one that is
        // present but empty clears them.
        recommendedByKitchen.at(kitchen) = byKitchen.at(kitchen)->value_or(recommendedByKitchen.at(kitchen));
    }
}

void UIMarket::LoadRecommendedData(EnumCusine cuisine) {
    if (const std::optional<std::size_t> kitchen = kitchenIndex(cuisine)) {
        // Entries are measured against the highest level won, while the appliance and interior
        // tabs go by the total of levels played.
        LoadTheseRecommended(recommendedByKitchen.at(*kitchen), ckGameController::iMaxLevelSuccessPlayed(), cuisine);
    }
}

void UIMarket::LoadTheseRecommended(const std::vector<RecommendedMap>& entries, int level, EnumCusine cuisine) {
    availableRecommended.clear();
    // Marks left from an earlier build would make an item's first entry look like a repeat, and it
    // would get no card.
    RidsFood.clear();
    RidsAppliance.clear();
    RidsDecor.clear();
    isRecommedCardinMarket = false;
    for (const auto& slot : RecommendedCards) {
        slot->Hide();
    }

    for (const RecommendedMap& entry : entries) {
        if (level < entry.iLevelNum || !isKnownKind(entry.type)) {
            continue;
        }
        // Set before the upgrade check, so the tab's button stays unlocked when each entry reached
        // so far has already been bought. `isAnyRecommedAvailable` tells whether a card is really
        // there.
        isRecommedCardinMarket = true;
        const auto kind = static_cast<UpgradeCardType>(entry.type);
        // The entry's target level: with a target of 2, an item at level 1 is suggested and one at
        // level 2 is passed over.
        if (GetCurrentUpgradeLevel(kind, entry.ID) >= entry.iSujectUpgradeLvl) {
            continue;
        }
        // Only accepted entries are counted, so a rejected one leaves no gap: the next entry tries
        // the same slot.
        const std::size_t slot = availableRecommended.size();
        // The test itself adds a mark. An item listed twice gets one mark from its first entry and
        // two from the second, 3 in all; listed three times, it has 5.
        if (!isIdAvailable(kind, entry.ID)) {
            // Each further entry for an item keeps its card for two more purchases.
            isIdAvailable(kind, entry.ID);
        } else if (slot < RecommendedCards.size() && fillRecommended(*RecommendedCards[slot], entry, cuisine)) {
            availableRecommended.push_back(entry);
        } else {
            // Takes back the mark of an entry that got no card, so that a later entry for the same
            // item counts as the first again.
            std::erase(marksOf(kind), entry.ID);
        }
    }
    isAnyRecommedAvailable = !availableRecommended.empty();
    uiRoot().preLevelSelect->setRecommendedNotificationStatus(isRecommenedeAvailable());
}

/// False for an item that the kitchen lacks, and for one that is fully upgraded.
bool UIMarket::fillRecommended(UIUpgradeCard& slot, const RecommendedMap& entry, EnumCusine cuisine) {
    // The pointer's type selects the `fill` overload, and a null item is refused before the slot
    // is touched.
    const auto fillWith = [&](const auto* item) { return item != nullptr && fill(slot, *item); };
    bool canUpgrade = false;
    switch (static_cast<UpgradeCardType>(entry.type)) {
    case UpgradeCardType::FoodUpgrade: canUpgrade = fillWith(ReturnRawitem(entry.ID)); break;
    case UpgradeCardType::DecorUpgrade: canUpgrade = fillWith(ReturnDecorUpgrade(entry.ID)); break;
    case UpgradeCardType::ApplianceUpgrade:
        // The cuisine must have an appliance list here. `LoadRecommendedData` sees to that by
        // going on only when `kitchenIndex` gives a value.
        canUpgrade = fillWith(ReturnCard(entry.ID, *GetApplianceForCuisine(cuisine)));
        break;
    }
    // A refused slot needs no hiding, because the caller hid all of them before it began.
    if (canUpgrade) {
        slot.SetcardIcon(cardIcon.at(static_cast<std::size_t>(entry.type)));
        slot.Show();
        slot.SetRecommended();
    }
    return canUpgrade;
}

const MarketCard* UIMarket::ReturnCard(int id, const std::vector<MarketCard>& cards) {
    const auto card = std::ranges::find(cards, id, &MarketCard::id);
    // Points into the caller's list, so it holds only as long as that list is neither changed nor
    // destroyed.
    return card != cards.end() ? &*card : nullptr;
}

const ckRawItem* UIMarket::ReturnRawitem(int id) {
    for (const auto& raw : LevelConfigure::getRawItems()) {
        if (raw->rawItemId == id) {
            return raw.get();
        }
    }
    return nullptr;
}

const UIDecorUpgrades* UIMarket::ReturnDecorUpgrade(int id) {
    for (const UIDecorUpgrades& piece : ckKitchenControllerBase::instance->decorUpgrades) {
        // A piece without steps counts as not found, since there is nothing to buy.
        if (static_cast<int>(piece.type) == id && !piece.upgrades.empty()) {
            return &piece;
        }
    }
    return nullptr;
}

std::vector<int>& UIMarket::marksOf(UpgradeCardType kind) {
    return kind == UpgradeCardType::FoodUpgrade    ? RidsFood
           : kind == UpgradeCardType::DecorUpgrade ? RidsDecor
                                                   : RidsAppliance;
}

bool UIMarket::isIdAvailable(UpgradeCardType kind, int id) {
    std::vector<int>& marks = marksOf(kind);
    marks.push_back(id);
    return std::ranges::count(marks, id) == 1;
}

bool UIMarket::isIDStillRecommended(int id, UpgradeCardType kind) {
    std::vector<int>& marks = marksOf(kind);
    // Removes a single mark, not all that match. With 3 marks, three calls answer true, true and
    // false; without a mark, nothing is removed and the answer is false.
    if (const auto mark = std::ranges::find(marks, id); mark != marks.end()) {
        marks.erase(mark);
    }
    return std::ranges::count(marks, id) > 0;
}

void UIMarket::SetRecommendWindowStatus() {
    // By the cards, not the marks: a fully upgraded card goes with marks to spare.
    isAnyRecommedAvailable = isRecommenedeAvailable();
    recomendedNoUpgradeMsg->setActive(!isAnyRecommedAvailable);
    closeUpRow(Tab::Recommended);
}

bool UIMarket::isRecommenedeAvailable() const {
    return std::ranges::any_of(RecommendedCards, [](const auto& card) { return card->root->isActiveSelf(); });
}

void UIMarket::FindAndUpdateID(const Cards& cards, int id, UpgradeCardType kind) {
    const auto twin = std::ranges::find_if(cards, [&](const auto& card) {
        // A hidden slot is passed over, whatever item it held before. The kind is compared as
        // well, because ids are only distinct within a kind.
        return card->root->isActiveSelf() && card->Enumtype == kind && card->ID == id;
    });
    if (twin != cards.end()) {
        (*twin)->UpdateDuplicateCard();
    }
}

}  // namespace zestora
