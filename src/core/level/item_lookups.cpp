/*
 * Finds dishes, ingredients and combos, and works out what a level unlocks. Most lookups start
 * from the catalogue that `GetCuisineFoodData` picks for a cuisine. List scans give null for an
 * unknown id, while `getItemByID` and `getRawItem` use dictionaries and throw. Those dictionaries
 * hold the kitchen that was open when `InitDictionary` last ran, so it has to run again when the
 * cuisine changes. The level's orders and slots feed the unlocks, which are written to the
 * player's cuisine record and to the dishes.
 */
#include "core/game/game_controller.h"
#include "core/level/data_const.h"
#include "core/level/level_configure.h"
#include "core/level/list_operation.h"

#include <fmt/core.h>

namespace zestora {

namespace {

const CusineData& openCatalogue() {
    return LevelConfigure::instance->GetCuisineFoodData(ckGameController::currentGameCusine);
}

// Null for an unknown id, so callers can use it as a test, as `LoadRawItem` does through `getRaw`.
template <class Record, class Id>
std::shared_ptr<Record> firstWith(const std::vector<std::shared_ptr<Record>>& list, Id idOf, int id) {
    const auto found = std::ranges::find(list, id, idOf);
    return found == list.end() ? nullptr : *found;
}

// For ids that the open kitchen must have. It returns the shared pointer by value, so the record
// stays alive even if the dictionary is rebuilt.
template <class Dictionary>
auto lookUp(const Dictionary& dictionary, int id, std::string_view kind) {
    const auto found = dictionary.find(id);
    if (found == dictionary.end()) {
        throw engine::Error(fmt::format("the open kitchen has no {} {}", kind, id));
    }
    return found->second;
}

bool hasAuthoringIds(EnumCusine cuisine) {
    return cuisine == EnumCusine::Southern || cuisine == EnumCusine::Coastal;
}

}  // namespace

const CusineData& LevelConfigure::GetCuisineFoodData(EnumCusine cuisine) const {
    switch (cuisine) {
    // Asks for the remembered choice and not the player's flag, so the catalogue stays the same
    // while the kitchen stands.
    case EnumCusine::Southern: return DataConst::isNewSouthernKitchen() ? southernData_2 : southernData;
    case EnumCusine::Coastal: return coastalData;
    case EnumCusine::IndoChiense: return indoChinaData;
    // The special event kitchen has no case of its own and cooks from the Northern catalogue.
    default: return northernData;
    }
}

const ckFoodItemList& LevelConfigure::getFoodItemDB() {
    return openCatalogue().foodListObject;
}

const ckFoodItemList& LevelConfigure::getFoodItemDB(EnumCusine cuisine) {
    return instance->GetCuisineFoodData(cuisine).foodListObject;
}

const ckComboItemList& LevelConfigure::getComboItemDB() {
    return openCatalogue().comboItemList;
}

const ckRawItemList& LevelConfigure::getRawtemDB() {
    return openCatalogue().rawItemList;
}

void LevelConfigure::InitDictionary() {
    // Cleared first, or ids of the previous kitchen that this one lacks would still be found. The
    // entries point to the catalogue's own records, so a change to one shows in both places.
    rawItemDictioary.clear();
    for (const auto& raw : getRawtemDB()) {
        rawItemDictioary[raw->rawItemId] = raw;
    }
    foodItemDictionary.clear();
    for (const auto& dish : getFoodItemDB()) {
        foodItemDictionary[dish->itemId] = dish;
    }
}

std::shared_ptr<ckItem> LevelConfigure::getItemByID(int id) {
    return lookUp(instance->foodItemDictionary, id, "dish");
}

std::shared_ptr<ckRawItem> LevelConfigure::getRawItem(int id) {
    return lookUp(instance->rawItemDictioary, id, "ingredient");
}

std::shared_ptr<ckComboItem> LevelConfigure::getComboItem(int comboId) {
    return getComboItem(comboId, openCatalogue());
}

std::shared_ptr<ckComboItem> LevelConfigure::getComboItem(int comboId, const CusineData& lists) {
    return firstWith(lists.comboItemList, &ckComboItem::comboID, comboId);
}

std::shared_ptr<ckRawItem> LevelConfigure::getRaw(const CusineData& lists, int rawId) {
    return firstWith(lists.rawItemList, &ckRawItem::rawItemId, rawId);
}

ckFoodItemList LevelConfigure::getItemsFromRawID(int rawId) {
    return getItemsFromRaw(openCatalogue(), rawId);
}

ckFoodItemList LevelConfigure::getItemsFromRaw(const CusineData& lists, int rawId) {
    // Copies the list of pointers, not the dishes: the catalogue's list stays whole, its order is
    // kept, and the records are shared.
    ckFoodItemList family = lists.foodListObject;
    std::erase_if(family, [rawId](const auto& dish) { return dish->rawItemId != rawId; });
    return family;
}

std::vector<int> LevelConfigure::getProcesIdsForLevel() {
    std::vector<int> ids;
    for (const auto& dish : getFoodItemDB()) {
        // On level 5, a dish unlocked in 3 with stations 4 and 1 adds both, while a dish unlocked
        // in 6 adds nothing. Shared stations are listed once, in the order first met.
        if (dish->unlocksInLevel <= ckGameController::CuisineInfo().currentLevel) {
            for (int id : dish->processIds) {
                ListOperation::addOnce(ids, id);
            }
        }
    }
    return ids;
}

std::shared_ptr<iObjects> LevelConfigure::unlockingSlot() const {
    const int slot = currentLevel.foodItemUnlocksID;
    // With three slots, 0 to 2 are valid; a negative number or 3 gives null, so a level can unlock
    // nothing. `getItemUnlockingInLevel` and `getComboUnlockingInLevel` split the result by kind,
    // so at most one of them returns something.
    return slot >= 0 && slot < std::ssize(itemToConfigure) ? itemToConfigure[slot] : nullptr;
}

std::shared_ptr<ckItem> LevelConfigure::getItemUnlockingInLevel() const {
    const auto slot = unlockingSlot();
    return slot && !slot->isComboitem ? slot->item : nullptr;
}

std::shared_ptr<iObjects> LevelConfigure::getComboUnlockingInLevel() const {
    const auto slot = unlockingSlot();
    return slot && slot->isComboitem ? slot : nullptr;
}

std::shared_ptr<iObjects> LevelConfigure::getObjectForSaladOrRiceTutorial(int kind) const {
    return firstWith(configuredItems, &iObjects::coastal_AddOn, kind);
}

void LevelConfigure::SetRawIds() {
    for (const auto& order : configuredItems) {
        // A single dish is wrapped in a list of one, so that both kinds of order go through the
        // same loop.
        for (const auto& dish : order->isComboitem ? order->comboItem->combo : ckFoodItemList{order->item}) {
            // An ingredient id of 0 is skipped. The unlock is passed on just when the id is new to
            // `rawItemIds`, so an ingredient shared by several orders is handled once.
            if (dish->rawItemId != 0 && ListOperation::addOnce(rawItemIds, dish->rawItemId)) {
                SetRawUnlocksData(dish->rawItemId);
            }
        }
    }
}

void LevelConfigure::SetRawUnlocksData(int rawId, int availableOn) {
    PlayerData::CuisineData& cuisine = ckGameController::CuisineInfo();
    // With `availableOn` 9, level 8 changes nothing and level 9 adds the id. Nothing is removed
    // here, so an ingredient once met stays in the list that `LoadRawItem` lays out.
    if (cuisine.currentLevel >= availableOn) {
        ListOperation::addOnce(cuisine.rawItemIds, rawId);
    }
}

void LevelConfigure::SetItemAvailableOn(int slotIndex, int level) {
    const iObjects& slot = *itemToConfigure.at(slotIndex);
    // A combo slot is left alone, as its content is in `comboItem`. For a dish, the new level
    // affects `getProcesIdsForLevel` and `validateRawIds` wherever they read the same record.
    if (!slot.isComboitem) {
        slot.item->unlocksInLevel = level;
    }
}

std::vector<std::string> LevelConfigure::GetAvailableItemsName() const {
    std::vector<std::string> names;
    for (const auto& slot : itemToConfigure) {
        names.push_back(slot->isComboitem ? slot->comboItem->comboItemName : slot->item->itemName);
    }
    return names;
}

std::vector<std::string> LevelConfigure::GetAvailableItemsName(EnumCusine cuisine) const {
    std::vector<std::string> names;
    // Without this test the special event would return the Northern names, because
    // `GetCuisineFoodData` falls back to that catalogue.
    if (cuisine != EnumCusine::SpecialEventCuisine) {
        for (const auto& dish : GetCuisineFoodData(cuisine).foodListObject) {
            names.push_back(dish->itemName);
        }
    }
    return names;
}

int LevelConfigure::getItemIdForSelectedIndex(int index, EnumCusine cuisine) const {
    const ckFoodItemList& dishes = GetCuisineFoodData(cuisine).foodListObject;
    // For dishes with ids 3 and 8, index 1 gives 8 and index 2 gives -1. Cuisines other than
    // Southern and Coastal give -1 for any index.
    return hasAuthoringIds(cuisine) && index >= 0 && index < std::ssize(dishes) ? dishes[index]->itemId : -1;
}

int LevelConfigure::getItemIndexForSelectedID(int itemId, EnumCusine cuisine) const {
    const ckFoodItemList& dishes = GetCuisineFoodData(cuisine).foodListObject;
    const auto found = std::ranges::find(dishes, itemId, &ckItem::itemId);
    // The reverse of `getItemIdForSelectedIndex`: with ids 3 and 8, id 8 gives 1 and an unknown id
    // gives -1. The cuisine has to be the same in both calls, since positions belong to one
    // catalogue.
    return hasAuthoringIds(cuisine) && found != dishes.end() ? static_cast<int>(found - dishes.begin()) : -1;
}

}  // namespace zestora
