// Which lesson a level starts with, its scripted customer, and the hand-over to the tutorial overlay.

#include "actors/customers/customer_generator.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/cuisine_kitchens.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/kitchen_scene/section_geometry.h"
#include "core/level/food_item.h"
#include "core/level/level_configure.h"
#include "core/ports/live_ops.h"
#include "core/ports/tutorial.h"
#include "engine/base/log.h"
#include "kitchen/groups/kitchen_items.h"
#include "kitchen/hands/container.h"
#include "kitchen/recipe/food_process.h"
#include "kitchen/stations/drink_station.h"
#include "kitchen/stations/raw_item_plate.h"
#include "kitchen/stations/tandoor.h"

namespace zestora {

namespace {

// The delays add up from the end of StartTutorialSetup: drink, soup and food lessons open after 3
// + 3 = 6 seconds, while trash, tap-and-hold and warming lessons open after 3 + 1 = 4.
constexpr float secondsBeforeCustomer = 3;
constexpr float secondsToReadOrder = 3;
constexpr float shortPause = 1;
constexpr int warmingLessonDish = 11;

enum class Wish { Dish, Drink, CrabSoup, PrawnSoup };

using LessonTarget = ckKitchenControllerBase::LessonTarget;

ckKitchenControllerBase& kitchen() {
    return *ckKitchenControllerBase::instance;
}

bool isLevel(EnumCusine cuisine, int levelNumber) {
    return ckGameController::currentGameCusine == cuisine &&
           LevelConfigure::instance->currentLevel.levelNumber == levelNumber;
}

bool isSoupLevel(std::size_t pot) {
    // The cuisine is tested first, because the pot must not be looked up in a kitchen that has no
    // soup station there. isLevel repeats that test, but only after its argument has been
    // evaluated.
    return ckGameController::currentGameCusine == EnumCusine::Coastal &&
           isLevel(EnumCusine::Coastal, kitchen().stationsColliders.at(pot).obj->get<ckSoupStation>().iActiveLvl);
}

// Soup lessons are left out, so on a soup level lessonOrder still looks for an unlocking combo or
// dish, even though StartInstructions seats the soup customer without that order.
bool hasOwnLesson() {
    return ckGameController::isDrinkUnlocking() || ckGameController::isTrashTutorial() ||
           ckGameController::IsWarmingStationTutorial() || ckGameController::IsTapandHoldTutorial();
}

/// The first order with the side that this level introduces; null on every other level.
std::shared_ptr<iObjects> sideLessonOrder() {
    const int level = ckGameController::CuisineInfo().currentLevel;
    if (ckGameController::currentGameCusine != EnumCusine::Coastal ||
        (level != DataConst::firstSaladLevel && level != DataConst::firstRiceLevel)) {
        return nullptr;
    }
    // The guard has left two possible levels, so one that isn't the salad level is the rice level.
    return LevelConfigure::instance->getObjectForSaladOrRiceTutorial(
        level == DataConst::firstSaladLevel ? CoastalSide::Salad : CoastalSide::Rice);
}

// The first match wins: a side dish, then an empty order for a lesson that fills it in or needs
// none, then a new combo, then a new dish. A level with nothing new also gets an empty order, so
// the result is never null and iObj can be dereferenced later.
std::shared_ptr<iObjects> lessonOrder() {
    if (auto withSide = sideLessonOrder()) {
        return withSide;
    }
    auto order = std::make_shared<iObjects>();
    if (hasOwnLesson()) {
        return order;
    }
    if (auto combo = LevelConfigure::instance->getComboUnlockingInLevel()) {
        return combo;
    }
    if (const auto dish = LevelConfigure::instance->getItemUnlockingInLevel()) {
        order->item = dish;
    }
    return order;
}

void seatCustomer(Wish wish, const std::shared_ptr<iObjects>& order = nullptr) {
    // Each wish other than Dish sets one flag and comes without an order; a Dish customer sets
    // none of them and is described by the order alone.
    ckCustomerGenerator::cGenerator->InitCustomer(order, wish == Wish::Drink, false, wish == Wish::CrabSoup,
                                                  wish == Wish::PrawnSoup);
}

std::shared_ptr<ckItem> tapAndHoldDish() {
    const engine::Ref<ckFoodItem> sample = ckContainer::getFoodItemForTapAndHod();
    // This item is needed only for its dish. destroy takes effect at the end of the frame, so
    // foodItem can still be read afterwards, and the shared pointer returned keeps the dish alive
    // beyond that.
    sample->object().destroy();
    return sample->foodItem;
}

}  // namespace

// The lesson belongs to one level and is off once its finish flag is set, so a later replay runs
// without it. The station can be absent and is tested before its level is read.
bool ckGameController::isDrinkUnlocking() {
    const auto& station = ckDrinkStation::scriptDrink;
    return station && isLevel(EnumCusine::Northen, station->iActiveLvl) && !CuisineInfo().isDrinkTutorialFinish;
}

bool ckGameController::isTrashTutorial() {
    return isLevel(EnumCusine::Northen, ckLevelController::instance->trashTutorialLevel) &&
           !CuisineInfo().isBurnTutorialFinish;
}

bool ckGameController::IsWarmingStationTutorial() {
    const auto station = ckSectionGeomatry::geomatry->GetObjectByType<ckWarmingStation>();
    return station && isLevel(EnumCusine::Northen, station->iActiveLvl) && !CuisineInfo().isWarmingTutorialFinish;
}

bool ckGameController::IsTapandHoldTutorial() {
    return isLevel(EnumCusine::Northen, ckLevelController::instance->tapAndHoldTutorialLevel) &&
           !playerDaya->isTapAndHoldTuorialfinished;
}

bool ckGameController::isCrabSoupUnlocking() {
    return !CuisineInfo().isCrabSoupTutorialFinished && isSoupLevel(LessonTarget::CrabSoup);
}

bool ckGameController::isPrawnSoupUnlocking() {
    return !CuisineInfo().isPrwanSoupTutorialFinished && isSoupLevel(LessonTarget::PrawnSoup);
}

bool ckGameController::isItemUnlocking() {
    return LevelConfigure::instance->currentLevel.foodItemUnlocksID != Level::unlocksNothing || isDrinkUnlocking() ||
           isTrashTutorial() || IsWarmingStationTutorial();
}

void ckGameController::StartTutorialSetup() {
    kitchen().SetUpgradedKitchen();
    kitchen().showIntroducedAppliancesOpen();
    // On the warming lesson the station gets its values later, from WarmingProcess, after the
    // lesson has started.
    if (!IsWarmingStationTutorial()) {
        ckSectionGeomatry::geomatry->GetObjectByType<ckWarmingStation>()->SetValuestoStations();
    }
    ChangeState(GameState::TutorialIngame);
    for (const auto& space : kitchen().platesForRowItem) {
        if (const auto plate = space->findInChildren<ckRawItemPlate>()) {
            plate->CheckItemOnPlate();
        }
    }
    // iObj has to be set before StartInstructions runs, since lessons read it or write the dish
    // into it. The methods to run later are named by strings, so a renamed method needs its string
    // changed too.
    iObj = lessonOrder();
    NewInvoke("StartInstructions", secondsBeforeCustomer);
}

void ckGameController::StartInstructions() {
    ports::tutorial().showBackPanel(true);
    // If several lessons fall on the same level, the order of these tests picks one.
    if (isDrinkUnlocking()) {
        seatCustomer(Wish::Drink);
        invoke("DrinkProcess", secondsToReadOrder);
    } else if (isTrashTutorial()) {
        burnDishForTrashLesson();
        invoke("TrashProcess", shortPause);
    } else if (IsTapandHoldTutorial()) {
        // lessonOrder left a fresh, empty order for this lesson, so the dish written here changes
        // no order that belongs to the level.
        iObj->item = tapAndHoldDish();
        seatCustomer(Wish::Dish, iObj);
        invoke("TapAndHoldProcess", shortPause);
    } else if (IsWarmingStationTutorial()) {
        ports::dailyTasks().checkDailyTask(DailyTaskName::playNorthan, 1);
        iObj->item = LevelConfigure::getItemByID(warmingLessonDish);
        seatCustomer(Wish::Dish, iObj);
        invoke("WarmingProcess", shortPause);
    } else if (isCrabSoupUnlocking()) {
        seatCustomer(Wish::CrabSoup);
        invoke("CrabSoupProcss", secondsToReadOrder);
    } else if (isPrawnSoupUnlocking()) {
        seatCustomer(Wish::PrawnSoup);
        invoke("PrawnSoupProcess", secondsToReadOrder);
    } else {
        engine::log("No special tutorial.....run food tutorial");
        seatCustomer(Wish::Dish, iObj);
        NewInvoke("TutorialFoodProcess", secondsToReadOrder);
    }
}

void ckGameController::burnDishForTrashLesson() {
    const auto northern = ckKitchenControllerBase::instance.as<ckNorthernKitchenController>();
    const auto tandoor = northern->tandoorStationSpcae.at(0)->findInChildren<ckTandoor>();
    const engine::Ref<ckFoodItem> dish = ckContainer::getUnusedFoodItems();
    // Burning is allowed before the dish goes in, so the permission already holds when the tandoor
    // receives it.
    tutorialAllowBurning = true;
    tandoor->PlaceItemToStation(dish, false);
    tandoor->ChangeForTutorial(dish);
}

void ckGameController::DrinkProcess() {
    ports::tutorial().showBackPanel(false);
    ckTutorialHandler::onTutorialStart.raise();
    ports::lessons().StartDrinkProcess();
}

void ckGameController::TrashProcess() {
    ckTutorialHandler::onTutorialStart.raise();
    ports::tutorial().showBackPanel(false);
    ports::lessons().StartTrashProcess();
}

// This way into the trash lesson passes on the station where the food burnt and, unlike
// TrashProcess, doesn't raise onTutorialStart.
void ckGameController::OnFoodBurn(engine::Ref<engine::Object> station) {
    ports::tutorial().showBackPanel(false);
    ports::lessons().StartTrashProcess(std::move(station));
}

void ckGameController::TapAndHoldProcess() {
    ckTutorialHandler::onTutorialStart.raise();
    ports::lessons().StartTapAndHoldTutorial();
}

void ckGameController::WarmingProcess() {
    ckTutorialHandler::onTutorialStart.raise();
    ports::tutorial().showBackPanel(false);
    ports::lessons().StartWarmingProcess();
    kitchen().ApplianceforID(DataConst::enNorthenAppliance::Warming)->get<ckWarmingStation>().SetValuestoStations();
}

void ckGameController::PowerupProcess() {
    ports::tutorial().showBackPanel(false);
    ports::lessons().StartPowerupProcess();
}

// onTutorialStart isn't raised here: OnProcessClose does that and passes the same order on to the
// lessons. With no UIFoodProcess in place, only the back panel goes.
void ckGameController::TutorialFoodProcess() {
    ports::tutorial().showBackPanel(false);
    if (UIFoodProcess::instance) {
        UIFoodProcess::instance->ShowFoodIntro(*iObj);
    }
}

void ckGameController::OnProcessClose() {
    ckTutorialHandler::onTutorialStart.raise();
    ports::lessons().CalculateObjects(*iObj);
}

}  // namespace zestora
