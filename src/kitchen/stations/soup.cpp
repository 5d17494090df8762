/*
 * Cooks soup without a burn phase and gives it out as a drink. Each frame runs the timer, and a
 * cooked soup moves to the serving place. The next tap collects it, converts it to a ckDrink and
 * refills the pot with the offered food.
 */
#include "kitchen/stations/soup.h"

#include "engine/anim/skeleton.h"
#include "engine/draw/sprite_renderer.h"
#include "kitchen/groups/kitchen_items.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/drink.h"

namespace zestora {

namespace {

constexpr engine::Vec3 servingPlace{0.16f, -1.51f, 0.1f};

}  // namespace

ENGINE_COMPONENT(ckSoup);

void ckSoup::describe(formats::Fields<ckSoup>& field) {
    field.base<ckStationBase>();
    field("animObject", &ckSoup::animObject);
    field("drinkID", &ckSoup::drinkID);
}

ckSoup::ckSoup() {
    layout = {.single = {0, 0.27f, 0}, .singleScale = 0.7f, .inHand = {0, 0.12f, -0.33f}, .closesOnFood = true};
}

void ckSoup::start() {
    ckStationBase::start();
    animObject->setAnimation("EmptyAnim", false);
}

void ckSoup::OnGameOver() {
    ckStationBase::OnGameOver();
    animObject->setAnimation("EmptyAnim", false);
}

void ckSoup::update() {
    NoBurnProcess();
    if (!layOutWhenCooked(servingPlace)) {
        return;
    }
    // Undoes the 0.7 scale the soup had in the pot.
    item->object().localScale = engine::Vec3(1);
    animObject->setAnimation("SoupOutAnim", false);
    play::completeLessonOrTrashStep();
}

void ckSoup::PlaceItemToStation(Dish tItem, bool isNoBurn) {
    // Set before the base starts the bar, which reads its times from stationValues.
    stationValues = object().get<ckSoupStation>().defaultValue;
    if (item && isOffTheHeat(*item)) {
        PickupFromStation(tItem);
        play::completeLessonOrTrashStep();
    }
    if (tItem) {
        // If the pick-up has just swapped the new food in, the base finds the pot occupied and
        // does nothing. The fill animation still has to start for it.
        ckStationBase::PlaceItemToStation(tItem, isNoBurn);
        animObject->clear();
        animObject->setAnimation("SoupFillAnim", false);
    }
}

void ckSoup::PickupFromStation(const Dish& thisItem) {
    // Kept from before the move, since the station no longer holds this dish afterwards.
    const Dish soup = getItemFromStation();
    if (!ckContainer::isPlayerHandsFull()) {
        TransformItem(*ckContainer::contain->getPlayerHand());
        forgetFood();
        turnIntoDrink(*soup);
    } else if (ReplaceItemsWithHands(thisItem)) {
        turnIntoDrink(*soup);
        sound.playProcessing(true);
    }
}

// The object stays the same and changes from food to drink. The food part goes last, because the
// lines before it reach the object through it.
void ckSoup::turnIntoDrink(ckFoodItem& soup) const {
    auto& drink = soup.object().add<ckDrink>();
    drink.pid = drinkID;
    drink.iconSpace = soup.object().find<engine::SpriteRenderer>();
    soup.destroy();
}

}  // namespace zestora
