/*
 * Keeps the chef's hand flags in step with the plates and finds the dishes on a plate that a
 * process can take. Activating or deactivating the plate object reports the hand as busy or free.
 * Each query also notes the locked dishes it met, and ClearUnusedItems removes those of the latest
 * query.
 */
#include "kitchen/hands/player_plate.h"

#include "actors/chef/player_controller.h"
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "engine/draw/sprite_renderer.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"

namespace zestora {

ENGINE_COMPONENT(ckPlayerPlate);

void ckPlayerPlate::describe(formats::Fields<ckPlayerPlate>& field) {
    field("plateSprite", &ckPlayerPlate::plateSprite);
    field("northPlate", &ckPlayerPlate::northPlate);
    field("southPlate", &ckPlayerPlate::southPlate);
    field("coastalPlate", &ckPlayerPlate::coastalPlate);
    field("indoChinaPlate", &ckPlayerPlate::indoChinaPlate);
}

void ckPlayerPlate::onEnable() {
    reportToChef(true);
    const int cuisine = cuisineIndex(ckGameController::CurrentCusine());
    // Any other cuisine keeps the sprite that is already set. The array must stay in the order of
    // cuisineIndex.
    if (cuisine < regularCuisineCount) {
        plateSprite->sprite = std::array{northPlate, southPlate, coastalPlate, indoChinaPlate}.at(cuisine);
    }
}

void ckPlayerPlate::reportToChef(bool isBusy) {
    // Any name other than "leftPlate" counts as the right hand. The flag is set first, so that
    // CheckHandStatus sees the new state.
    if (const auto chef = PlayerController::player) {
        (object().name == "leftPlate" ? chef->isLeft : chef->isRight) = isBusy;
        chef->CheckHandStatus();
    }
}

bool ckPlayerPlate::isValidForlevel(int itemUnlocksIn) {
    return play::level() >= itemUnlocksIn;
}

Dishes ckPlayerPlate::getPossibleItemFromHand(int processID) {
    return candidates(processID, ckFoodItem::iStates::COOKED);
}

Dishes ckPlayerPlate::getPossibleItemIncludeCooked(int processID) {
    return candidates(processID, ckFoodItem::iStates::BURENED);
}

Dishes ckPlayerPlate::candidates(int processID, ckFoodItem::iStates blocking) {
    unwantedObj.clear();
    Dishes found;
    for (const auto& dish : dishesIn(object())) {
        // One blocking dish empties the whole result, even when earlier dishes matched. The locked
        // dishes noted before it stay in unwantedObj.
        if (dish->currentFoodState == blocking) {
            return {};
        }
        if (ckContainer::isValidItem(*dish, processID)) {
            // The process test comes first, so a locked dish that fits the process is a candidate
            // and is not marked for removal.
            found.push_back(dish);
        } else if (!isValidForlevel(dish->foodItem->unlocksInLevel)) {
            unwantedObj.emplace_back(dish->object());
        }
    }
    return found;
}

void ckPlayerPlate::SetPossibleItems(int rawID) {
    possibleItems = LevelConfigure::getItemsFromRawID(rawID);
}

void ckPlayerPlate::DestroyUnwantedObject(const std::vector<engine::Ref<engine::Object>>& objects) {
    for (const auto& unwanted : objects) {
        // A dish may have gone since the query that listed it, hence the test.
        if (unwanted) {
            unwanted->destroy();
        }
    }
}

void ckPlayerPlate::DestroyIfItemsAvailableInside() {
    if (const auto dish = getFoodItem()) {
        dish->object().destroy();
    }
}

}  // namespace zestora
