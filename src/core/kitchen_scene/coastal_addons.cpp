/*
 * Finds the picture of a dish served with a side: the first entry with the dish's id is taken,
 * then the side picks one of its two textures.
 */
#include "core/kitchen_scene/coastal_addons.h"

#include "core/level/items.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(ckCoastalAdons);

void ckCoastalAdons::Data::describe(formats::Fields<Data>& field) {
    field("foodItemId", &Data::foodItemId);
    field("saladTexture", &Data::saladTexture);
    field("riceTexture", &Data::riceTexture);
}

void ckCoastalAdons::describe(formats::Fields<ckCoastalAdons>& field) {
    field("data", &ckCoastalAdons::data);
}

void ckCoastalAdons::onCreate() {
    // The component created last is the one that getInstance returns.
    instance = this;
}

engine::Sprite ckCoastalAdons::getCostalAdonTexture(int foodItemID, int costal_AddOn) const {
    const auto dish = std::ranges::find(data, foodItemID, &Data::foodItemId);
    if (dish == data.end()) {
        return {};
    }
    switch (costal_AddOn) {
    case CoastalSide::Salad: return dish->saladTexture;
    case CoastalSide::Rice: return dish->riceTexture;
    // A listed dish without a side also ends here.
    default: return {};
    }
}

}  // namespace zestora
