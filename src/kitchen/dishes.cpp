/*
 * Small helpers for finding, moving, showing and classifying the food objects that hang under a
 * holder. They keep no state of their own: the scene tree says what lies where, and a dish's
 * fields say how far it has got.
 */
#include "kitchen/dishes.h"

#include "engine/draw/sprite_renderer.h"
#include "kitchen/play_state.h"

#include <algorithm>

namespace zestora {

void moveInto(engine::Object& carried, engine::Object& holder, engine::Vec3 localPosition) {
    carried.setParent(holder, engine::Keep::Local);
    // Set after the new parent, since the position is relative to it.
    carried.setLocalPosition(localPosition);
}

void moveInto(const Dishes& dishes, engine::Object& holder, engine::Vec3 localPosition) {
    for (const auto& dish : dishes) {
        moveInto(dish->object(), holder, localPosition);
    }
}

engine::Ref<ckFoodItem> firstDishIn(const engine::Object& holder) {
    return holder.findInChildren<ckFoodItem>();
}

Dishes dishesIn(const engine::Object& holder) {
    return holder.findAllInChildren<ckFoodItem>();
}

void destroyDishesIn(const engine::Object& holder) {
    // The list is gathered in full before the first dish is destroyed, so the search does not run
    // over a changing tree.
    for (const auto& dish : dishesIn(holder)) {
        dish->object().destroyNow();
    }
}

void showPicture(engine::Object& food, const engine::Sprite& picture) {
    if (picture) {
        food.get<engine::SpriteRenderer>().sprite = picture;
    }
}

engine::Sprite pictureOf(const engine::Object& food) {
    return food.get<engine::SpriteRenderer>().sprite;
}

void setVisible(engine::Object& food, bool visible) {
    // Only the renderer is switched; the object stays active, so `dishesIn` still finds it.
    food.get<engine::SpriteRenderer>().setEnabled(visible);
}

bool isOffTheHeat(const ckFoodItem& dish) {
    return dish.isCooked() || dish.isBurnt();
}

bool isDependent(const ckFoodItem& dish) {
    return dish.foodItem->dependentItemID != ckItem::noDependent;
}

bool isWhole(const Dishes& batch) {
    // `all_of` holds for an empty list, hence the separate test.
    return !batch.empty() && std::ranges::all_of(batch, [](const auto& dish) { return static_cast<bool>(dish); });
}

bool hasFinishedItsChain(const ckFoodItem& dish) {
    const bool waitsForChutney = dish.nextPID == chutneyProcess && !play::isIn(EnumCusine::IndoChiense);
    return dish.nextPID == ckFoodItem::finished || waitsForChutney;
}

void ResetOtherItems(const ckFoodItem& currentItem) {
    for (const auto& sibling : dishesIn(*currentItem.object().parent())) {
        // The current dish is judged by the same rule and stays because its garnish is a child.
        // Since `dishesIn` returns active objects only, this never brings back a hidden one.
        sibling->object().setActive(sibling->object().childCount() > 0);
    }
}

}  // namespace zestora
