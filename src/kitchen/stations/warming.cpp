/*
 * Parks one dish on a slot and gives it back on a later tap, or joins it with held food into a
 * combo. The single-dish tap chooses between park and pickUp by what already lies on the slot, and
 * the batch tap forwards at most one dish to it. The plate object follows the slot and is hidden
 * when the game ends.
 */
#include "kitchen/stations/warming.h"

#include "actors/customers/customer_generator.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/level/data_const.h"
#include "core/ports/live_ops.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/drink.h"

namespace zestora {

namespace {

float parkedScale(const ckFoodItem& dish) {
    // The cuisine is asked first, so a plain drink gets 0.65 here, 1 in Coastal and 0.5 elsewhere.
    if (play::isIn(EnumCusine::IndoChiense)) {
        return 0.65f;
    }
    const bool isGlass = dish.foodItem->rawItemId == ckDrink::plainDrink && !play::isIn(EnumCusine::Coastal);
    return isGlass ? 0.5f : 1;
}

/// Where stations take batches, a half-made dish comes back as its whole family.
bool returnsFamilies() {
    return play::isIn(EnumCusine::Coastal) || (play::isIn(EnumCusine::Southern) && !DataConst::isNewSouthernKitchen());
}

}  // namespace

ENGINE_COMPONENT(ckWarming);

void ckWarming::describe(formats::Fields<ckWarming>& field) {
    field.base<ckStationBase>();
    field("plate", &ckWarming::plate);
}

void ckWarming::OnGameOver() {
    ckStationBase::OnGameOver();
    plate->setActive(false);
}

void ckWarming::PlaceItemToStation(Dish tItem, bool /*isSingleProcess*/) {
    const Dish parked = getItemFromStation();
    const bool isSameDish = parked && tItem && parked->foodItem->itemId == tItem->foodItem->itemId;
    // With no free hand and no combo the tap could change nothing, so it ends before it can
    // complete a lesson step.
    if (isSameDish && ckContainer::isPlayerHandsFull() && !CheckIFCombo()) {
        return;
    }
    if (play::isLesson()) {
        play::completeLessonStep();
        Events::onCustomerAppear.raise();
        ckGameController::CuisineInfo().isBurnTutorialFinish = true;
    }
    if (parked) {
        // When pickUp fails the dish is still parked, so the plate stays shown.
        plate->setActive(!pickUp());
    } else if (tItem && !tItem->isAPowerUp()) {
        park(*tItem);
    }
}

void ckWarming::PlaceItemToStation(Dishes tItem, bool isSingleProcess) {
    for (const Dish& dish : tItem) {
        // Dishes that do not fit are passed over. An empty batch does nothing, so it does not pick
        // up a parked dish either.
        if (!dish->isAPowerUp() && dish->hasAddOn == dish->foodItem->hasAddOn) {
            PlaceItemToStation(dish, isSingleProcess);
            return;
        }
    }
}

bool ckWarming::CheckIFCombo() const {
    const Dish parked = getItemFromStation();
    const Dishes cooked = ckContainer::contain->getCookedItems();
    return parked && ckContainer::canJoinCombo(*parked) && !cooked.empty() &&
           ckCustomerGenerator::cGenerator->isCombinationAvailable(*parked, cooked);
}

void ckWarming::park(ckFoodItem& dish) {
    ckContainer::DeactivatePlates(dish);
    TransformItem(dish);
    const float scale = parkedScale(dish);
    dish.object().localScale = {scale, scale, 1};
    plate->setActive(true);
    sound.playProcessing();
    ports::dailyTasks().checkDailyTask(DailyTaskName::useWarming, 1);
}

bool ckWarming::pickUp() {
    ckContainer& hands = *ckContainer::contain;
    const Dish parked = getItemFromStation();
    // Tried before the check for full hands, because a combo joins food already held and needs no
    // free hand.
    if (ckContainer::canJoinCombo(*parked) && hands.combineWith(parked)) {
        DestroyStationObjects();
        return true;
    }
    if (ckContainer::isPlayerHandsFull()) {
        return false;
    }
    // A proxy is turned back into what it stands for, and a raw dish is made anew from its
    // foodItem. The rest is moved over, as a family or as itself.
    if (ckContainer::isProxy(*parked)) {
        ckContainer::restoreFromProxy(*parked, *hands.getPlayerHand());
    } else if (parked->pTextureState == FoodLook::RAW && !parked->isCooked()) {
        hands.CreateFoodItem(parked->foodItem);
    } else {
        const auto hand = hands.getPlayerHand();
        // An empty result means that no family was handed out, so the parked dish itself goes to
        // the hand.
        if (!returnsFamilies() || ckContainer::getItemsForSameFamilyNewWithoutProcessID({parked}, hand).empty()) {
            TransformItem(*hand);
        }
    }
    // The hand has its food by now, so whatever is left on the slot can go.
    DestroyStationObjects();
    return true;
}

}  // namespace zestora
