/*
 * Adds this station's side to one dish or combo per call. The first one that can take a side gets
 * a new picture and a mark of the side, and the lesson step is completed. If nothing fits, or
 * there is no picture for the result, the food stays unchanged.
 */
#include "kitchen/stations/salad_and_rice_station.h"

#include "core/kitchen_scene/coastal_addons.h"
#include "kitchen/play_state.h"

#include <algorithm>

namespace zestora {

namespace {

bool canTakeSide(const engine::Ref<ckFoodItem>& dish) {
    return dish->coastal_AddOn == CoastalSide::None && dish->isCooked();
}

bool lacksSide(const engine::Ref<ckComboFoodItem>& combo) {
    return combo->coastalAddonId == CoastalSide::None;
}

}  // namespace

ENGINE_COMPONENT(ckSaladAndRiceStation);

void ckSaladAndRiceStation::describe(formats::Fields<ckSaladAndRiceStation>& field) {
    field("processID", &ckSaladAndRiceStation::processID);
    field("stationId", &ckSaladAndRiceStation::stationId);
    field("vfxEffect", &ckSaladAndRiceStation::vfxEffect);
}

void ckSaladAndRiceStation::activateVfx() {
    if (vfxEffect) {
        vfxEffect->setActive(true);
    }
}

bool ckSaladAndRiceStation::alreadyHasAddon(const Dishes& item) {
    // A dish that is not cooked and has no side cannot take one yet, so it does not count against
    // the answer. One dish with a side plus such a dish gives true; add a cooked dish without a
    // side and it gives false.
    const auto hasSide = [](const auto& dish) { return dish->coastal_AddOn != CoastalSide::None; };
    return std::ranges::any_of(item, hasSide) && std::ranges::none_of(item, canTakeSide);
}

bool ckSaladAndRiceStation::alreadyHasAddon(const Combos& item) {
    // none_of is true for an empty list, so the first test keeps empty hands from counting as
    // served.
    return !item.empty() && std::ranges::none_of(item, lacksSide);
}

void ckSaladAndRiceStation::SetItemForAddon(const Dishes& item) {
    const auto found = std::ranges::find_if(item, canTakeSide);
    if (found == item.end()) {
        return;
    }
    ckFoodItem& dish = **found;
    // The picture also decides whether the dish goes with this side. Without one, the mark, the
    // sound and the lesson step are all left out.
    if (const engine::Sprite picture =
            ckCoastalAdons::instance->getCostalAdonTexture(dish.foodItem->itemId, stationId)) {
        showPicture(dish.object(), picture);
        dish.coastal_AddOn = stationId;
        dish.nextPID = ckFoodItem::finished;
        sound.playProcessing();
        play::completeLessonOrTrashStep();
    }
}

void ckSaladAndRiceStation::SetItemForAddon(const Combos& item) {
    const auto found = std::ranges::find_if(item, lacksSide);
    if (found == item.end()) {
        return;
    }
    ckComboFoodItem& combo = **found;
    // A combo accepts only the side its own data names, and needs a picture that shows it. A
    // station with another stationId leaves it as it is.
    if (combo.comboItem->coastal_AddOn == stationId && combo.comboItem->comboTextureWithAdOns) {
        showPicture(combo.object(), combo.comboItem->comboTextureWithAdOns);
        combo.coastalAddonId = stationId;
        play::completeLessonOrTrashStep();
    }
}

}  // namespace zestora
