/*
 * Runs a station's cooking clock and shows the state of its food. FoodProcess takes either the
 * single item or a whole batch: cook checks the time, finishCooking marks the food cooked,
 * burnIfDue marks it burnt, and ItemPhase or batchPhase turns the state into pictures, covers and
 * sounds. NoBurnProcess takes a single item along the same path without the burning. The station's
 * isCooked and isBurnt flags keep either change from being applied again on later calls.
 */
#include "actors/power_up_controller.h"
#include "core/config/appliance_data.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/level/data_const.h"
#include "core/ports/reports.h"
#include "core/ports/screens.h"
#include "core/ports/tutorial.h"
#include "engine/anim/skeleton.h"
#include "kitchen/bars/kitchen_item_progress.h"
#include "kitchen/effects/vfx_controller.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/station_base.h"

namespace zestora {

namespace {

using State = ckFoodItem::iStates;

constexpr float readyDrop = 0.2f;
constexpr float burntDrop = 0.4f;
constexpr float effectDepth = -2;
constexpr float batchBurntDepth = -4;

// The drop is taken off the station's y, while depth replaces its z.
engine::Ref<engine::Object> playEffectBelow(std::string_view name, const engine::Object& station, float drop,
                                            float depth) {
    const engine::Vec3 place = station.position();
    return ckVFXController::PlayEffects(name, {place.x, place.y - drop, depth});
}

bool isSoupProcess(int processID) {
    return play::isIn(EnumCusine::Coastal) && (processID == DataConst::enCoastalAppliance::CrabSoup ||
                                               processID == DataConst::enCoastalAppliance::PrawnSoup);
}

}  // namespace

void ckStationBase::FoodProcess() {
    if (itemOnStation && item) {
        const Dishes food{item};
        if (cook(food, play::isHeld())) {
            burnIfDue(food, effectDepth);
            // The state is read after burnIfDue, so food that burns in this call is also shown
            // burnt in this call.
            ItemPhase(item->currentFoodState);
        }
    } else if (isMultipleItemOnStation && isWhole(multipleItems) && cook(multipleItems, play::isHeld())) {
        burnIfDue(multipleItems, batchBurntDepth);
        batchPhase(multipleItems.front()->currentFoodState);
    }
}

void ckStationBase::NoBurnProcess() {
    if (itemOnStation && item && cook({item}, play::isPaused())) {
        ItemPhase(item->currentFoodState);
    }
}

bool ckStationBase::layOutWhenCooked(engine::Vec3 servingPlace) {
    // A pan's dish can have been cooked before, elsewhere.
    if (!item || !item->isCooked() || !isCooked || std::exchange(isDone, true)) {
        return false;
    }
    item->object().setLocalPosition(servingPlace);
    SetCoverStatus(true);
    return true;
}

bool ckStationBase::cook(const Dishes& food, bool held) {
    if (held) {
        // currentTime is the moment cooking began. Moving it along by each held frame keeps the
        // remaining time the same: begun at 10 with a processTime of 5 and held for 2 seconds, the
        // food is done at 17, not 15. Because this comes before the isCooked check, the burning
        // deadline moves too.
        currentTime += engine::deltaTime();
        return true;
    }
    if (isCooked) {
        return true;
    }
    if (engine::time() < currentTime + static_cast<float>(stationValues->processTime)) {
        // Just the front dish is marked while cooking, which is enough because batchPhase is given
        // the front dish's state.
        food.front()->currentFoodState = State::COOKING;
        return true;
    }
    return finishCooking(food);
}

bool ckStationBase::finishCooking(const Dishes& food) {
    for (const Dish& dish : food) {
        dish->currentFoodState = State::COOKED;
        dish->pTextureState = FoodLook::COOKED;
        dish->ProcessDone(processID);
    }
    // A single soup gets no ready effect; a batch gets it whatever the process.
    if (isMultipleItemOnStation || !isSoupProcess(processID)) {
        PlayFoodReady();
    }
    isCooked = true;
    sound.playPostProcessing(true);

    const bool isSparedAnyway = isMultipleItemOnStation && ckPowerUpController::instance->isNoBurn;
    if (!play::isLesson() || ckGameController::controller->tutorialAllowBurning || isSparedAnyway) {
        return true;
    }
    progress->AnimateNoBurnTutorial();
    // In a lesson that doesn't allow burning, this flag makes burnIfDue return early while the
    // food's state stays COOKED. The false result skips the phase change for this call, so the
    // cooked picture comes with a later one.
    isBurnt = true;
    play::reportStationProcessed();
    return false;
}

void ckStationBase::burnIfDue(const Dishes& food, float depth) {
    // Begun at 10 with a processTime of 5 and a burningTime of 8, the food is due to burn at 23.
    // The power-up doesn't move this deadline, it just keeps the call from acting on it.
    const float deadline =
        currentTime + static_cast<float>(stationValues->processTime) + static_cast<float>(stationValues->burningTime);
    if (isBurnt || engine::time() < deadline || !play::isRunning() || ckPowerUpController::instance->isNoBurn) {
        return;
    }
    for (const Dish& dish : food) {
        dish->currentFoodState = State::BURENED;
        dish->pTextureState = FoodLook::BURN;
    }
    if (const auto effect = playEffectBelow("BurntFood", object(), burntDrop, depth)) {
        effect->findInChildren<engine::Skeleton>()->setAnimation("Burnt", false);
    }
    isBurnt = true;
}

void ckStationBase::PlayFoodReady() {
    playEffectBelow("FoodReady", object(), readyDrop, effectDepth);
}

void ckStationBase::ItemPhase(State phase) {
    // Callers pass the phase on every call, so the work below is done only when it differs from
    // the stored one.
    if (!item || std::exchange(itemPhase, phase) == phase) {
        return;
    }
    if (phase == State::COOKING) {
        setVisible(item->object(), false);
        SetCover(true);
    } else if (phase == State::COOKED) {
        showPicture(item->object(), item->foodItem->getTextureForThisProcess(processID));
        SetCover(false);
        // While the idli cooker is up, the dish stays hidden even though it is cooked;
        // hideIdliCooker shows it again. SetCover comes first because it may be what sets
        // idliCooker.
        setVisible(item->object(), !idliCooker);
    } else if (phase == State::BURENED) {
        showBurnt();
    }
}

void ckStationBase::showBurnt() {
    ++ports::reports().totalFoodburnt;
    ++ports::reports().ItemBurenCount;
    // Brings back a dish that was hidden behind the cooker, so that the burnt picture can be seen.
    hideIdliCooker();
    sound.playBurn();
    showPicture(item->object(), ckLevelController::instance->burnFoodTexture);
    startTrashLessonIfDue();
}

void ckStationBase::startTrashLessonIfDue() {
    if (ckGameController::CuisineInfo().isBurnTutorialFinish || !play::isIn(EnumCusine::Northen) ||
        ckContainer::isPlayerHandsFull() || play::isTrashStep() || ports::screens().isEndBannerShown()) {
        return;
    }
    ports::tutorial().isTrashTutorial = true;
    ckGameController::controller->OnFoodBurn(object());
}

void ckStationBase::batchPhase(State phase) {
    if (std::exchange(itemPhase, phase) == phase) {
        return;
    }
    for (const Dish& dish : multipleItems) {
        setVisible(dish->object(), phase != State::COOKING);
        if (phase == State::COOKED) {
            showPicture(dish->object(), dish->foodItem->getTextureForThisProcess(processID));
        } else if (phase == State::BURENED) {
            showPicture(dish->object(), ckLevelController::instance->burnFoodTexture);
        }
    }
    SetCover(phase == State::COOKING);
    // Outside the loop, so that the batch burns with one sound and not one for each dish.
    if (phase == State::BURENED) {
        sound.playBurn();
    }
}

// True means covered, the reverse of SetCoverStatus, where true means open. An idli dish uses its
// cooker, if there is one, in place of coverObj.
void ckStationBase::SetCover(bool status) {
    const bool isIdli = item && item->foodItem->itemName == "Idli" && DataConst::isNewSouthernKitchen();
    if (const auto cooker = isIdli ? object().findChild("CookerIdli") : nullptr) {
        driveIdliCooker(*cooker, status);
    } else if (coverObj) {
        coverObj->setActive(status);
    }
}

void ckStationBase::driveIdliCooker(engine::Object& cooker, bool closed) {
    auto& lid = cooker.get<engine::Skeleton>();
    // The first call brings the cooker up and starts its idle animation; a further call with
    // closed set changes nothing.
    if (!idliCooker) {
        idliCooker = cooker;
        cooker.setActive(true);
        lid.setAnimation("Idle");
    }
    if (!closed) {
        lid.setAnimation("Cap_Open", false);
        lid.addAnimation("Cap_Open_Idle", false);
    }
}

void ckStationBase::hideIdliCooker() {
    // Emptying idliCooker makes a second call harmless and lets the next idli start the cooker
    // afresh.
    if (const auto cooker = std::exchange(idliCooker, nullptr)) {
        cooker->setActive(false);
        if (item) {
            setVisible(item->object(), true);
        }
    }
}

void ckStationBase::SetCoverStatus(bool isOpen) {
    if (!enabledStation) {
        return;
    }
    if (coverOpen) {
        coverOpen->setActive(isOpen);
    }
    if (coverClosed) {
        coverClosed->setActive(!isOpen);
    }
}

}  // namespace zestora
