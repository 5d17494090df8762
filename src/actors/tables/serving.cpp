/*
 * Decides whether what the chef brings fits the seated customer's order and, if so, adds its worth
 * to the table's `coins`. Each serving method first collects a pile that still lies there and
 * serves nothing in that tap. Otherwise it checks customer and order, lets the customer eat or
 * drink, and clears the chef's plate or hand. `SetItem` has to note a single dish beforehand, as
 * `isValidItem` compares with that note, whereas combos and drinks are read from the customer
 * directly.
 */
#include "actors/customers/customer.h"
#include "actors/tables/customer_location.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/level/data_const.h"
#include "core/level/food_item.h"
#include "core/ports/live_ops.h"
#include "core/ports/reports.h"
#include "core/ports/tutorial.h"
#include "core/records/steps.h"
#include "engine/engine.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/drink.h"
#include "kitchen/stations/drink_station.h"

namespace zestora {

namespace {

int portionCoins(int rawId) {
    const int level = ckContainer::contain->GetItemUpgradeLevelByID(rawId);
    return stepAt(ckLevelController::getLevelUpgrade(rawId), level).coinsPerPotion;
}

// Called for dishes of every kitchen; a side that is neither salad nor rice adds nothing.
int GetToppingdCoin(int side) {
    switch (side) {
    case CoastalSide::Salad: return portionCoins(DataConst::CoastalRaw::Salad);
    case CoastalSide::Rice: return portionCoins(DataConst::CoastalRaw::Rice);
    default: return 0;
    }
}

/// An IndoChinese dish that began in a mixing bowl also earns for what it was mixed with.
int GetAdditionalEarning(const ckItem& dish) {
    if (!play::isIn(EnumCusine::IndoChiense)) {
        return 0;
    }
    // `at` throws on an empty list, so a dish of this kitchen needs at least one process; other
    // kitchens have returned above.
    switch (dish.processIds.at(0)) {
    case DataConst::enIndoChinaAppliance::ManchurianMix: return portionCoins(DataConst::IndoChinaRaw::Manchurian);
    case DataConst::enIndoChinaAppliance::Schezwan: return portionCoins(DataConst::IndoChinaRaw::Schezwan);
    default: return 0;
    }
}

/// What the kitchen's own drink, soup or momos in that hand earn; none for the premium item.
std::optional<int> houseDrinkCoins(const engine::Object& hand, int orderedId) {
    const auto drink = hand.findInChildren<ckDrink>();
    // Momos are read from a `ckFoodItem` further down, so a hand may come without a `ckDrink` and
    // the pointer is tested first.
    if (drink && drink->isSpecialDrink) {
        return std::nullopt;
    }
    if (play::isIn(EnumCusine::Coastal)) {
        return ckKitchenControllerBase::getSoupCoinsForID(drink->pid);
    }
    if (play::isIn(EnumCusine::IndoChiense)) {
        return ckKitchenControllerBase::getMoMoCoinsForID(hand.findInChildren<ckFoodItem>()->foodItem->rawItemId);
    }
    // An empty result differs from 0: it sends the caller to the price by drink ID, while 0 still
    // counts as a house drink served.
    if (orderedId != ckDrink::plainDrink) {
        return std::nullopt;
    }
    return ckDrinkStation::scriptDrink ? ckDrinkStation::scriptDrink->defaultValue->coinGeneration : 0;
}

// The flags are tested in order, so one call reports at most one screen. The aloo flag is dropped
// with its report, while the other two are left as they are.
void reportServingInLesson() {
    if (!play::isLesson() || !play::isIn(EnumCusine::Northen)) {
        return;
    }
    auto& tutorial = ports::tutorial();
    if (tutorial.isPaneerTutorial) {
        ports::reports().reportScreen(Screens::Level1_Tutorial_Served);
    } else if (tutorial.isChickenTutorial) {
        ports::reports().reportScreen(Screens::Level2_Tutorial_Served);
    } else if (tutorial.isAlooTutorial) {
        ports::reports().reportScreen(Screens::Level5_Serve_Customer_Aloo_Tikka_Tutorial);
        tutorial.isAlooTutorial = false;
    }
}

}  // namespace

void ckCustomerLocation::SetLocationRef() {
    if (const auto seated = customer()) {
        seated->SetLocationReference(this);
    }
}

void ckCustomerLocation::SetItem() {
    if (const auto seated = customer(); seated && seated->itemsHolding) {
        // The note stays until another dish replaces it or the level is over.
        tLocationItem = seated->itemsHolding;
        seated->SetLocationReference(this);
    }
}

bool ckCustomerLocation::customerHasComboItem() const {
    const auto seated = customer();
    return seated && seated->isComboItemHolding && !seated->isAte;
}

int ckCustomerLocation::getComboID() const {
    const auto seated = customer();
    return seated && seated->foodObject ? seated->foodObject->comboItem->comboID : -1;
}

int ckCustomerLocation::getItemID() const {
    return tLocationItem ? tLocationItem->itemId : 0;
}

bool ckCustomerLocation::isValidItem(const ckFoodItem& dish) const {
    return tLocationItem && tLocationItem->itemId == dish.foodItem->itemId;
}

bool ckCustomerLocation::acceptsFood() const {
    const auto seated = customer();
    return seated && seated->isWaiting() && seated->foodObject && !seated->isLastTwoSeconds();
}

void ckCustomerLocation::ServeItemToCustomer(ckFoodItem& dish) {
    if (isCoinAvailable()) {
        DisableCoins();
        return;
    }
    // `acceptsFood` stands first because it proves that someone is seated, which `customer()->`
    // later in the condition depends on.
    if (acceptsFood() && isValidItem(dish) && dish.isCooked() && customer()->costal_AddOn == dish.coastal_AddOn) {
        takeDish(dish);
    }
    reportServingInLesson();
}

void ckCustomerLocation::ServeItemToCustomer(const iObjects& combo) {
    if (isCoinAvailable()) {
        DisableCoins();
        return;
    }
    if (acceptsFood() && getComboID() == combo.comboItem->comboID &&
        customer()->foodObject->coastal_AddOn == combo.coastal_AddOn) {
        takeCombo(*combo.comboItem);
    }
    reportServingInLesson();
}

void ckCustomerLocation::takeDish(ckFoodItem& dish) {
    customer()->Eat();
    // With a portion worth 10 and rice worth 4, a Coastal dish adds 14. The sum reads the dish, so
    // it has to come before the dish is destroyed below.
    coins += GetToppingdCoin(dish.coastal_AddOn) + GetAdditionalEarning(*dish.foodItem) +
             portionCoins(dish.foodItem->rawItemId);
    ckContainer::DeactivatePlates(&dish);
    dish.object().destroyNow();

    // Elsewhere, a first level's lesson goes on when the coins are collected.
    if (play::isLesson() && (play::isIn(EnumCusine::Southern) || ckGameController::CuisineInfo().currentLevel > 1)) {
        ckTutorialHandler::onProcessComplete.raise();
    }
}

void ckCustomerLocation::takeCombo(const ckComboItem& combo) {
    customer()->Eat();
    // Exactly two dishes are paid for, and `at` throws if the combo lists fewer.
    coins += portionCoins(combo.combo.at(0)->rawItemId) + portionCoins(combo.combo.at(1)->rawItemId) +
             GetToppingdCoin(combo.coastal_AddOn);
    ckContainer::DeactivatePlate(combo.comboID, true);
    play::completeLessonStep();
}

void ckCustomerLocation::ServeDrinkToCustomer(engine::Ref<engine::Object> hand) {
    if (isCoinAvailable()) {
        DisableCoins();
        return;
    }
    const auto seated = customer();
    if (!hand || !seated || !seated->isWaiting() || !seated->isCustomerWantsaDrink()) {
        return;
    }
    // Tests whether there is a value, not whether it is above zero. The drink in the hand is read
    // here, so this must precede `DestroyDrink`.
    if (const auto earned = houseDrinkCoins(*hand, seated->drinkID)) {
        coins += *earned;
        ports::dailyTasks().checkDailyTask(DailyTaskName::serveDrink, 1);
    } else {
        coins += ckKitchenControllerBase::instance->getDrinkCoinsForID(seated->drinkID);
    }
    seated->Drink();
    ckContainer::DestroyDrink(hand);
    hand->setActive(false);
}

}  // namespace zestora
