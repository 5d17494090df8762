/*
 * Serves copies of one premium drink, so the original stays on the table for the next tap.
 * Switching on loads the drink's data by id and shows the drink, its picture and a brief effect.
 * The start of play and of a tutorial hide the drink and picture without touching the on state,
 * while game over and a forced quit clear that state and the chosen id.
 */
#include "kitchen/stations/power_up_table_station.h"

#include "core/game/events.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "engine/anim/animator.h"
#include "engine/draw/sprite_renderer.h"
#include "kitchen/dishes.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/drink.h"

namespace zestora {

namespace {

constexpr int coastalPremiumId = 8;  ///< on the table only its picture shows it
constexpr float heldScale = 0.7f;
constexpr float effectSeconds = 1;

}  // namespace

ENGINE_COMPONENT(ckPowerUpTableStation);

void ckPowerUpTableStation::describe(formats::Fields<ckPowerUpTableStation>& field) {
    field("Drink", &ckPowerUpTableStation::Drink);
    field("powerupImage", &ckPowerUpTableStation::powerupImage);
    field("powerUpEffects", &ckPowerUpTableStation::powerUpEffects);
}

void ckPowerUpTableStation::onEnable() {
    listen(Events::onInGame, &ckPowerUpTableStation::hideDrink);
    listen(ckTutorialHandler::onTutorialStart, &ckPowerUpTableStation::hideDrink);
    // An id of 0 both clears the state and hides the objects. The forced quit below only clears
    // the state.
    listen(Events::onGameOver, [this] { SetPreCookedMeal(0); });
    listen(Events::onGameForceQuit, &ckPowerUpTableStation::switchOff);
}

// Called directly, this leaves GetSelectedID at its former value, as only SetPreCookedMeal stores
// the id.
void ckPowerUpTableStation::SetPowerUpDrink(int i) {
    isOn = true;
    drinkData = ckKitchenControllerBase::instance->getDrinkDataForID(i);
    Drink->setActive(true);
    // For id 8 the object stays active and just loses its visibility, so TranformItem can still
    // clone it.
    setVisible(*Drink, drinkData.id != coastalPremiumId);
    Drink->get<ckDrink>().SetDrinkData(drinkData);
    powerupImage->sprite = drinkData.showIcon;
    powerupImage->object().setActive(true);
    powerupImage->object().get<engine::Animator>().setTrigger("In");
    powerUpEffects->setActive(true);
    invoke(&ckPowerUpTableStation::HideEffects, effectSeconds);
}

void ckPowerUpTableStation::SetPreCookedMeal(int id) {
    if (id == 0) {
        switchOff();
        hideDrink();
    } else {
        iDSelected = id;
        SetPowerUpDrink(id);
    }
}

void ckPowerUpTableStation::TranformItem(const engine::Ref<engine::Object>& obj) {
    // Without a hand plate or a drink there is no copy, and the lesson step stays open.
    if (!obj || !Drink) {
        return;
    }
    engine::Object& copy = Drink->clone(obj);
    // The copy starts from the table's drink, so its place, size, active state and visibility are
    // set for the hand. Without the last of these, a copy of id 8 would stay invisible.
    copy.setLocalPosition(onPlate);
    copy.localScale = engine::Vec3(heldScale);
    copy.setActive(true);
    setVisible(copy, true);
    powerupImage->object().get<engine::Animator>().setTrigger("Pick");
    play::completeLessonStep();
}

void ckPowerUpTableStation::hideDrink() {
    powerupImage->object().setActive(false);
    Drink->setActive(false);
}

void ckPowerUpTableStation::switchOff() {
    isOn = false;
    iDSelected = 0;
}

void ckPowerUpTableStation::HideEffects() {
    powerUpEffects->setActive(false);
}

}  // namespace zestora
