/*
 * Holds what one drink is and shows its icon. The overload that takes an id looks the data up in
 * the kitchen controller and hands it to the other, which copies the fields and sets the sprite.
 */
#include "kitchen/stations/drink.h"

#include "core/kitchen_scene/kitchen_controller.h"
#include "engine/draw/sprite_renderer.h"

namespace zestora {

ENGINE_COMPONENT(ckDrink);

void ckDrink::describe(formats::Fields<ckDrink>& field) {
    field("pid", &ckDrink::pid);
    field("name", &ckDrink::name);
    field("coins", &ckDrink::coins);
    field("isSpecialDrink", &ckDrink::isSpecialDrink);
    field("iconSpace", &ckDrink::iconSpace);
}

void ckDrink::start() {
    // Kept in the parent's space; the drink station uses it to put a consumed drink back.
    position = object().localPosition();
}

void ckDrink::SetDrinkData(int id) {
    SetDrinkData(ckKitchenControllerBase::instance->getDrinkDataForID(id));
}

void ckDrink::SetDrinkData(const UIDrinkData& drinkData) {
    pid = drinkData.id;
    name = drinkData.Name;
    coins = drinkData.coins;
    isSpecialDrink = drinkData.isSpecialDrink;
    iconSpace->sprite = drinkData.icon;
}

}  // namespace zestora
