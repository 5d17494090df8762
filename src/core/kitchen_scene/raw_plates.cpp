// The level controller's laying out of ingredients.

#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/cuisine_kitchens.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/level/food_item.h"
#include "core/level/level_configure.h"
#include "core/level/list_operation.h"
#include "kitchen/stations/salad_and_rice_station.h"

namespace zestora {

namespace {

using CoastalRaw = DataConst::CoastalRaw;
using IndoChinaRaw = DataConst::IndoChinaRaw;

/// Sides and mixes lie at stations of their own.
bool hasNoPlate(int rawId) {
    // An id has meaning only within its cuisine: 8 is a side in the Coastal kitchen but counts as
    // a plated ingredient in the others.
    switch (ckGameController::currentGameCusine) {
    case EnumCusine::Coastal: return rawId == CoastalRaw::Rice || rawId == CoastalRaw::Salad;
    case EnumCusine::IndoChiense: return rawId == IndoChinaRaw::Manchurian || rawId == IndoChinaRaw::Schezwan;
    default: return false;
    }
}

/// In the order of their spaces.
std::vector<int> sidesOfLevel(int level) {
    // Level 7 gives an empty list, level 8 the salad, and level 9 the salad and then the rice.
    // Salad goes in first so that it keeps the first space when rice joins it.
    std::vector<int> sides;
    if (level >= DataConst::firstSaladLevel) {
        sides.push_back(CoastalRaw::Salad);
    }
    if (level >= DataConst::firstRiceLevel) {
        sides.push_back(CoastalRaw::Rice);
    }
    return sides;
}

const ckKitchenControllerBase::Objects& sideSpaces() {
    return ckKitchenControllerBase::instance.as<ckCoastalKitchenController>()->specialRawItemSpace;
}

}  // namespace

void ckLevelController::LoadRawItems() {
    LoadRawItem();
}

void ckLevelController::LoadRawItem() {
    // This is a copy, so the filters below leave the player's record as it is.
    std::vector<int> rawIds = ckGameController::CuisineInfo().rawItemIds;
    std::erase_if(rawIds, hasNoPlate);
    // Both Southern kitchens share one record, which may name ingredients that only the other has.
    const CusineData& catalogue = LevelConfigure::instance->GetCuisineFoodData(ckGameController::currentGameCusine);
    // `layOnPlate` looks ids up with `getRawItem`, which throws for an ingredient the kitchen
    // lacks, so such ids have to be dropped first.
    std::erase_if(rawIds, [&catalogue](int id) { return !LevelConfigure::getRaw(catalogue, id); });

    // Plates are filled by position in the filtered list, not by id. Coastal ids 2, 8, 3 lose the
    // 8, so 2 lies on plate 0 and 3 on plate 1, with no gap.
    for (std::size_t plate = 0; plate < rawIds.size(); ++plate) {
        layOnPlate(*ckKitchenControllerBase::instance->platesForRowItem.at(plate), rawIds[plate], defaultUnitFactor);
    }
    if (ckGameController::currentGameCusine == EnumCusine::Coastal) {
        LoadSpecialRawData(sidesOfLevel(ckGameController::CuisineInfo().currentLevel));
        DisableSpecialRawItem();
    }
    // Raised last, so that listeners find the plates and the sides already laid.
    Events::onLevelDataLoaded.raise();
}

// The previous dish is removed before the new one is made, so loading a kitchen again replaces
// dishes instead of stacking them.
void ckLevelController::layOnPlate(engine::Object& plate, int rawId, engine::Vec3 unitScale) const {
    if (const auto previous = plate.findInChildren<ckFoodItem>()) {
        previous->object().destroyNow();
    }
    engine::Object& object = rowItemTemplate_Android.instantiate(plate);
    object.setLocalPosition(engine::Vec3{0});
    object.localScale = unitScale * rawScaleMulitplier;

    ckFoodItem& dish = object.get<ckFoodItem>();
    // The dish gets an item of its own, so `SetFoodUpgrades` on it does not write into the
    // catalogue's ingredient.
    dish.foodItem = std::make_shared<ckItem>(*LevelConfigure::getRawItem(rawId));
    dish.ChangeSprite(ckGameController::ownedFoodStep(rawId).upgradeTexture);
}

// The position in `rawIds` picks the space, so the order made by `sidesOfLevel` decides which
// station gets which side. Spaces past the end of the list keep their locks.
void ckLevelController::LoadSpecialRawData(const std::vector<int>& rawIds) const {
    for (std::size_t index = 0; index < rawIds.size(); ++index) {
        engine::Object& space = *sideSpaces().at(index);
        LevelConfigure::SetRawUnlocksData(rawIds[index]);
        layOnPlate(space, rawIds[index], engine::Vec3{1});
        space.get<ckSaladAndRiceStation>().activateVfx();
        if (const auto lock = ckKitchenControllerBase::getLockObject(space)) {
            lock->setActive(false);
        }
    }
}

// Has to run after `LoadSpecialRawData`, because it reads the locks which that method switches
// off. On level 8 the salad's space gets true; the rice's gets false while its lock is active.
void ckLevelController::DisableSpecialRawItem() {
    for (const auto& space : sideSpaces()) {
        if (const auto lock = ckKitchenControllerBase::getLockObject(*space)) {
            ckKitchenControllerBase::UpdateColliders(*space, !lock->isActiveSelf());
        }
    }
}

std::vector<int> ckLevelController::validateRawIds(const std::vector<int>& rawIds) {
    const int highestWon = ckGameController::iMaxLevelSuccessPlayed();
    std::vector<int> usable;
    for (int rawId : rawIds) {
        // One unlocked dish is enough. With 5 as the highest level won, an ingredient whose dishes
        // unlock in 4 and 7 is kept because of the first. Before any win the level is not
        // compared, but an ingredient that no dish uses is still left out.
        for (const auto& dish : LevelConfigure::getItemsFromRawID(rawId)) {
            if (highestWon == 0 || dish->unlocksInLevel <= highestWon) {
                ListOperation::addOnce(usable, rawId);
            }
        }
    }
    return usable;
}

// This writes to the item that the dish points to. If that is a shared record, every dish holding
// it sees the new steps.
void ckLevelController::SetFoodUpgrades(engine::Object& dish, std::vector<Upgrade> steps) {
    dish.get<ckFoodItem>().foodItem->levelUpgrade = std::move(steps);
}

const std::vector<Upgrade>& ckLevelController::getLevelUpgrade(int rawId) {
    // The reference outlives the temporary pointer because the dictionary and the catalogue still
    // own the record.
    return LevelConfigure::getRawItem(rawId)->levelUpgrade;
}

}  // namespace zestora
