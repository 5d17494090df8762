/*
 * Tracks how far a dish has come along its chain of stations. `nextPID` is the state that the
 * methods share: `getNextProcessID` sets it to the first station, `ProcessDone` moves it on, and
 * `GetProcessIndex` turns it into a position.
 */
#include "core/level/food_item.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/object.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(ckFoodItem);
ENGINE_COMPONENT(ckComboFoodItem);

void ckFoodItem::describe(formats::Fields<ckFoodItem>& field) {
    field("foodItem", &ckFoodItem::foodItem);
    field("nextPID", &ckFoodItem::nextPID);
    field("currentFoodState", &ckFoodItem::currentFoodState);
    field("pTextureState", &ckFoodItem::pTextureState);
    field("hasAddOn", &ckFoodItem::hasAddOn);
    field("coastal_AddOn", &ckFoodItem::coastal_AddOn);
    field("indoChinaDrinkId", &ckFoodItem::indoChinaDrinkId);
    field("comboItemRef", &ckFoodItem::comboItemRef);
    field("isPowerUp", &ckFoodItem::isPowerUp);
}

void ckComboFoodItem::describe(formats::Fields<ckComboFoodItem>& field) {
    field("comboItem", &ckComboFoodItem::comboItem);
    field("hasAddOn", &ckComboFoodItem::hasAddOn);
    field("coastalAddonId", &ckComboFoodItem::coastalAddonId);
}

void ckFoodItem::Init() {
    // A new item is made rather than the old one cleared, since the old one may be the catalogue's
    // own record.
    foodItem = std::make_shared<ckItem>();
    pTextureState = processState::RAW;
    nextPID = notStarted;
    currentFoodState = iStates::NONE;
}

int ckFoodItem::getNextProcessID() {
    if (nextPID == notStarted) {
        // `at` throws for an empty chain; a linked catalogue dish has at least one station.
        nextPID = foodItem->processIds.at(0);
    }
    return nextPID;
}

void ckFoodItem::ProcessDone(int processId) {
    const std::vector<int>& chain = foodItem->processIds;
    const auto lastVisit = std::find(chain.rbegin(), chain.rend(), processId);
    if (lastVisit != chain.rend()) {
        // The search runs backwards, so `std::prev` steps towards the end of the chain. With
        // stations 4, 1, 7, finishing 4 gives 1, and finishing 7 gives `finished`.
        nextPID = lastVisit == chain.rbegin() ? finished : *std::prev(lastVisit);
    }
}

int ckFoodItem::GetProcessIndex() const {
    const std::vector<int>& chain = foodItem->processIds;
    const auto station = std::ranges::find(chain, nextPID);
    // With stations 4, 1, 7 and `nextPID` 7 this is 2. A result of 0 can mean the first station, a
    // chain not started or a finished one.
    return station == chain.end() ? 0 : static_cast<int>(station - chain.begin());
}

void ckFoodItem::ChangeSprite(const engine::Sprite& picture) {
    object().get<engine::SpriteRenderer>().sprite = picture;
}

}  // namespace zestora
