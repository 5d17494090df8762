/*
 * Arranges the icons of an order bubble, with positions and sizes that depend on the open kitchen.
 * `layOut` sets the dish's picture, scale and place, then shows or hides the drink beside it; a
 * drink without a dish goes to the middle. The chutney markers are set separately by
 * `markChutney`.
 */
#include "actors/tables/table_object.h"

#include "core/game/game_controller.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/engine.h"
#include "kitchen/play_state.h"

namespace zestora {

namespace {

struct Placement {
    engine::Vec3 position;
    float scale;
};

constexpr float dishDepth = -0.01f;
constexpr engine::Vec3 chutneyPosition{0, 0, -0.18f};

void place(engine::Object& icon, Placement placement) {
    icon.setLocalPosition(placement.position);
    icon.localScale = {placement.scale, placement.scale, 1};
}

/// Soups and momos are drawn larger than a glass.
bool drinksAreDishes() {
    return play::isIn(EnumCusine::Coastal) || play::isIn(EnumCusine::IndoChiense);
}

Placement drinkBesideDish() {
    switch (ckGameController::CurrentCusine()) {
    case EnumCusine::Coastal: return {{0.22f, -0.15f, -0.6f}, 0.25f};
    case EnumCusine::IndoChiense: return {{-0.2f, -0.14f, -0.6f}, 0.25f};
    default: return {{0.22f, -0.07f, -0.6f}, 0.15f};
    }
}

void placeDish(engine::Object& dish, bool withDrink) {
    if (!withDrink) {
        dish.setLocalPosition({0, 0, dishDepth});
    } else if (play::isIn(EnumCusine::IndoChiense)) {
        // Here the dish also shrinks, from the 0.44 of `Android_ScaleSet` to 0.4.
        place(dish, {{0.05f, 0, dishDepth}, 0.4f});
    } else {
        dish.setLocalPosition({-0.05f, 0, dishDepth});
    }
}

void showMarker(const engine::Ref<engine::Object>& marker, bool shown) {
    if (marker) {
        marker->setActive(shown);
        // The position is set even for a hidden marker, and both markers get the same one.
        marker->setLocalPosition(chutneyPosition);
    }
}

}  // namespace

void TableObject::describe(formats::Fields<TableObject>& field) {
    field.base<ckUI::UIProperty>();
    field("itemImage", &TableObject::itemImage);
    field("drinkObject", &TableObject::drinkObject);
    field("redChatni", &TableObject::redChatni);
    field("greenChatni", &TableObject::greenChatni);
}

void TableObject::layOut(const engine::Sprite& dish, bool withDrink, int drinkId) {
    itemImage->sprite = dish;
    // Scaling comes before placing, because `placeDish` may override the scale. Running it on each
    // call also undoes the smaller size left by an earlier order with a drink.
    Android_ScaleSet();
    placeDish(itemImage->object(), withDrink);

    drinkObject->setActive(withDrink);
    if (!withDrink) {
        return;
    }
    drinkObject->findInChildren<engine::SpriteRenderer>()->sprite =
        ckKitchenControllerBase::instance->getDrinkIconForID(drinkId);
    if (dish) {
        place(*drinkObject, drinkBesideDish());
    } else {
        centreDrink();
    }
}

void TableObject::Android_ScaleSet() {
    // In the special event kitchen the dish keeps the scale it already has.
    if (!play::isIn(EnumCusine::SpecialEventCuisine)) {
        itemImage->object().localScale =
            drinksAreDishes() ? engine::Vec3(0.44f, 0.44f, 1) : engine::Vec3(0.45f, 0.38f, 1);
    }
}

void TableObject::iOS_ScaleSet() {
    const bool isNarrow = drinksAreDishes() || play::isIn(EnumCusine::SpecialEventCuisine);
    // Half of the sizes above, such as 0.45 by 0.38 becoming 0.225 by 0.19. The special event
    // kitchen is scaled too, to 0.22 by 0.19.
    itemImage->object().localScale = {isNarrow ? 0.22f : 0.225f, drinksAreDishes() ? 0.22f : 0.19f, 1};
}

void TableObject::centreDrink() {
    place(*drinkObject, {{0, 0.01f, -0.1f}, drinksAreDishes() ? 0.4f : 0.3f});
}

void TableObject::markChutney(bool onDish, bool onCombo) {
    showMarker(redChatni, onDish);
    showMarker(greenChatni, onCombo);
}

}  // namespace zestora
