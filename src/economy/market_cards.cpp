/*
 * Fills the four market tabs for a kitchen. The order in `buildTabs` matters: the animated
 * pictures are loaded first, because each card then gets a copy of one from `AnimArray`. For the
 * appliance, food and interior tabs, `fillSlots` shows or hides every slot and a `fill` overload
 * passes the item, the player's level and the picture to the card. The card's answer feeds the
 * tab's availability flag, while the mere presence of a card feeds the flag that unlocks the tab's
 * button. The recommended tab is filled last, through the same `fill` overloads.
 */
#include "core/game/game_controller.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "core/level/level_configure.h"
#include "core/level/list_operation.h"
#include "economy/market.h"
#include "economy/upgrade_capacity.h"
#include "economy/upgrade_card.h"
#include "engine/engine.h"

#include <algorithm>
#include <limits>

namespace zestora {

namespace {

// Indexed by `kitchenIndex`, so a new folder has to take the same position as its kitchen there.
constexpr std::array animationFolders{"Market_Northern_Animation", "Market_Southern_Animation",
                                      "Market_Southern_2_Animation", "Market_Coastal_Animation",
                                      "Market_IndoChina_Animation"};

// A card with a positive `iActiveLvl` opens by progress: with 5 it stays hidden after 4 levels
// played and shows after 5. With zero or less, the level count is ignored and the card waits until
// its id is among the introduced ones.
bool isIntroduced(const MarketCard& card) {
    const PlayerData::CuisineData& progress = ckGameController::CuisineInfo();
    return card.iActiveLvl > 0 ? progress.totalLevelPlayed >= card.iActiveLvl
                               : ListOperation::contains(progress.listPIdsIntroduced, card.id);
}

/// The order of the interior tab. A piece without steps comes last, and never opens.
int firstLevelOf(const UIDecorUpgrades& piece) {
    return piece.upgrades.empty() ? std::numeric_limits<int>::max() : piece.upgrades.front().levelAvailableOn;
}

// What one pass over a tab found: whether at least one slot is shown, and whether at least one
// shown card answered that it can be upgraded. A tab of fully upgraded items has the first without
// the second.
struct TabState {
    bool hasCards = false;
    bool hasUpgrades = false;
};

/// Gives item i the slot i, so that an item keeps its place as others are introduced.
template <class Items, class IsOpen, class Fill>
TabState fillSlots(const UIMarket::Cards& slots, const Items& items, IsOpen isOpen, Fill fill) {
    TabState tab;
    // The loop runs over the slots, not the items, so slots left from an earlier build are hidden
    // too. With 6 slots and 4 items, slots 4 and 5 are hidden; with more items than slots, the
    // surplus items get no card.
    for (std::size_t index = 0; index < slots.size(); ++index) {
        UIUpgradeCard& slot = *slots[index];
        if (index < items.size() && isOpen(items[index])) {
            slot.Show();
            tab.hasCards = true;
            // `|=` calls `fill` for each open item. A short-circuiting `||` with the flag in front
            // would leave the cards after the first upgradable one unfilled.
            tab.hasUpgrades |= fill(slot, items[index]);
        } else {
            slot.Hide();
        }
    }
    return tab;
}

}  // namespace

std::optional<std::size_t> UIMarket::kitchenIndex(EnumCusine cuisine) {
    // The same index picks the appliance list, the animation folder and the recommendations, so
    // these must stay in one order. The two Southern kitchens share a cuisine and are told apart
    // by `isNewSouthernKitchen`. A cuisine that is not listed has no index, and callers have to
    // handle that.
    switch (cuisine) {
    case EnumCusine::Northen: return 0;
    case EnumCusine::Southern: return DataConst::isNewSouthernKitchen() ? 2 : 1;
    case EnumCusine::Coastal: return 3;
    case EnumCusine::IndoChiense: return 4;
    default: return std::nullopt;
    }
}

std::vector<MarketCard>* UIMarket::GetApplianceForCuisine(EnumCusine cuisine) {
    // The array holds pointers to the members, so the caller gets the market's own list rather
    // than a copy.
    const std::array all{&ApplianceNorthern, &ApplianceSouthern, &ApplianceSouthern_2, &ApplianceCoastal,
                         &ApplianceIndoChina};
    const std::optional<std::size_t> kitchen = kitchenIndex(cuisine);
    return kitchen ? all.at(*kitchen) : nullptr;
}

int UIMarket::iMaxUpgrade(int stationId) {
    // Levels count from 0, so a station with 4 upgrade steps has 3 as its highest level. A kitchen
    // without its own list is looked up among the Northern appliances, and an unknown station
    // gives 0.
    const std::vector<MarketCard>* own = GetApplianceForCuisine(ckGameController::currentGameCusine);
    const MarketCard* card = ReturnCard(stationId, own != nullptr ? *own : ApplianceNorthern);
    return card != nullptr ? static_cast<int>(card->upgrades.size()) - 1 : 0;
}

void UIMarket::SetCuisineMarket() {
    buildTabs(ckGameController::currentGameCusine);
}

// The food and interior tabs take no cuisine: they read the current kitchen's data. Only the
// pictures, the appliances and the recommendations follow the argument.
void UIMarket::buildTabs(EnumCusine cuisine) {
    loadAnimations(cuisine);
    buildApplianceTab(cuisine);
    buildFoodTab();
    buildDecorTab();
    LoadRecommendedData(cuisine);
}

void UIMarket::loadAnimations(EnumCusine cuisine) {
    const std::optional<std::size_t> kitchen = kitchenIndex(cuisine);
    if (!kitchen) {
        return;
    }
    // Clears the previous set before the new one is instantiated under the same shelf; otherwise
    // each rebuild would add another. A cuisine without an index has returned already and keeps
    // the earlier pictures.
    animationShelf->destroyChildren();
    AnimArray = engine::Template(fmt::format("market/{}", animationFolders.at(*kitchen)))
                    .instantiate(animationShelf)
                    .findAllInChildren<Market_UpgradeCapacity>();
}

void UIMarket::buildApplianceTab(EnumCusine cuisine) {
    // Without a list, the slots and both flags stay as the last build left them.
    if (const std::vector<MarketCard>* cards = GetApplianceForCuisine(cuisine)) {
        const TabState tab = fillSlots(AppliancesCards, *cards, isIntroduced,
                                       [this](UIUpgradeCard& slot, const auto& card) { return fill(slot, card); });
        isAppliaceCardinMarket = tab.hasCards;
        isAnyApplianceAvailable = tab.hasUpgrades;
    }
}

void UIMarket::buildFoodTab() {
    const auto isMet = [](const auto& raw) {
        // Food opens by having been met, not by a level number. The level of its first step only
        // decides its place in the row.
        return ListOperation::contains(ckGameController::CuisineInfo().rawItemIds, raw->rawItemId);
    };
    const TabState tab = fillSlots(FoodCards, getSortedRawItems(), isMet,
                                   [this](UIUpgradeCard& slot, const auto& raw) { return fill(slot, *raw); });
    isFoodCardinMarket = tab.hasCards;
    isAnyFoodAvailable = tab.hasUpgrades;
}

void UIMarket::buildDecorTab() {
    const auto isOpen = [](const UIDecorUpgrades& piece) {
        return ckGameController::CuisineInfo().totalLevelPlayed >= firstLevelOf(piece);
    };
    // The sorted list is a temporary that lives until this call ends, so nothing may keep a
    // reference to one of its pieces.
    const TabState tab = fillSlots(DecorCards, getSortedDecorItems(), isOpen,
                                   [this](UIUpgradeCard& slot, const auto& piece) { return fill(slot, piece); });
    isDecorCardinMarket = tab.hasCards;
    isAnyDecorAvailable = tab.hasUpgrades;
}

// The three overloads differ in where the id comes from and which setter takes the item. The
// picture is a new copy on each call, so an item's own card and its recommended card do not share
// one.
bool UIMarket::fill(UIUpgradeCard& slot, const MarketCard& card) const {
    const int id = card.id;
    return slot.SetCurrentAppliance(card, GetCurrentApplianceUpgradeLevel(id), GetCurrentApplianceAnimation(id));
}

bool UIMarket::fill(UIUpgradeCard& slot, const ckRawItem& raw) const {
    const int id = raw.rawItemId;
    return slot.SetCurrentFoodInfo(raw, GetCurrentFoodUpgradeLevel(id), GetCurrentFoodAnimation(id));
}

bool UIMarket::fill(UIUpgradeCard& slot, const UIDecorUpgrades& piece) const {
    // An interior piece has no separate id; its enum value serves as one, here and in
    // `ReturnDecorUpgrade`.
    const int id = static_cast<int>(piece.type);
    return slot.SetCurrentDecorInfo(piece, GetCurrentDecorUpgradeLevel(id), GetCurrentDecorAnimation(id));
}

ckRawItemList UIMarket::getSortedRawItems() {
    ckRawItemList raws = LevelConfigure::getRawItems();
    // A stable sort keeps items that start on the same level in their catalogue order, so they do
    // not trade slots between rebuilds.
    std::ranges::stable_sort(raws, RawItemSort);
    return raws;
}

std::vector<UIDecorUpgrades> UIMarket::getSortedDecorItems() {
    std::vector<UIDecorUpgrades> pieces = ckKitchenControllerBase::instance->decorUpgrades;
    std::ranges::stable_sort(pieces, DecorSort);
    return pieces;
}

bool UIMarket::RawItemSort(const std::shared_ptr<ckRawItem>& a, const std::shared_ptr<ckRawItem>& b) {
    // Each raw item needs at least one step, as `at(0)` throws on an empty list. Interior pieces
    // may be without steps, which `firstLevelOf` handles.
    return a->levelUpgrade.at(0).availableOnLevel < b->levelUpgrade.at(0).availableOnLevel;
}

bool UIMarket::DecorSort(const UIDecorUpgrades& a, const UIDecorUpgrades& b) {
    return firstLevelOf(a) < firstLevelOf(b);
}

int UIMarket::GetCurrentUpgradeLevel(UpgradeCardType kind, int id) {
    const PlayerData::ItemUpgrades* record = UIUpgradeCard::recordOf(kind, id);
    return record != nullptr ? record->upgradeLevel : 0;
}

int UIMarket::GetCurrentApplianceUpgradeLevel(int id) {
    return GetCurrentUpgradeLevel(UpgradeCardType::ApplianceUpgrade, id);
}

int UIMarket::GetCurrentFoodUpgradeLevel(int id) {
    return GetCurrentUpgradeLevel(UpgradeCardType::FoodUpgrade, id);
}

int UIMarket::GetCurrentDecorUpgradeLevel(int id) {
    return GetCurrentUpgradeLevel(UpgradeCardType::DecorUpgrade, id);
}

engine::Ref<engine::Object> UIMarket::GetGenericAnimation(UpgradeCardType kind, int id) const {
    for (const auto& animation : AnimArray) {
        // Both must match: an interior id is an enum value and can equal the number of an
        // appliance or a food.
        if (animation->objID == id && animation->type == static_cast<int>(kind)) {
            // The original stays in `AnimArray` for the next request; only the copy is handed out.
            return animation->object().clone(animationShelf);
        }
    }
    return {};
}

engine::Ref<engine::Object> UIMarket::GetCurrentApplianceAnimation(int id) const {
    return GetGenericAnimation(UpgradeCardType::ApplianceUpgrade, id);
}

engine::Ref<engine::Object> UIMarket::GetCurrentFoodAnimation(int id) const {
    return GetGenericAnimation(UpgradeCardType::FoodUpgrade, id);
}

engine::Ref<engine::Object> UIMarket::GetCurrentDecorAnimation(int id) const {
    return GetGenericAnimation(UpgradeCardType::DecorUpgrade, id);
}

engine::Ref<engine::Object> UIMarket::InitThisObject(const engine::Object& original) {
    // `recommendCard` remembers only the latest copy. The position, rotation and scale are then
    // reset, so that the copy sits at its new parent's origin whatever the original's placement
    // was.
    recommendCard = original.clone(recommendedMarket->child(0));
    recommendCard->setLocalPosition(engine::Vec3(0));
    recommendCard->localRotation = engine::Vec3(0);
    recommendCard->localScale = engine::Vec3(1);
    return recommendCard;
}

engine::Sprite UIMarket::GetNotifySprite(Enum_Market_Card_Detail kind) const {
    return NotifyImages.at(static_cast<std::size_t>(kind));
}

const UIMarket::Cards& UIMarket::GetArryforType(UpgradeCardType kind) const {
    // Any kind other than food and decor gets the appliance cards; `marksOf` makes the same choice
    // for the marks.
    return kind == UpgradeCardType::FoodUpgrade    ? FoodCards
           : kind == UpgradeCardType::DecorUpgrade ? DecorCards
                                                   : AppliancesCards;
}

}  // namespace zestora
