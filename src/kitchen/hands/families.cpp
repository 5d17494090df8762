/*
 * Fills a plate with a family of dishes made from one ingredient, or rebuilds that family at a
 * given stage. A sample dish goes in; getAllPossibleItems clones it under the plate for each
 * unlocked dish with the same raw id and has the sample removed. The other methods then give the
 * copies their picture, state or next process. The sample lasts only until the end of the frame,
 * so callers go on with the copies.
 */
#include "core/game/game_controller.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/level/level_configure.h"
#include "core/ports/screen_events.h"
#include "core/ports/tutorial.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "kitchen/hands/container.h"
#include "kitchen/hands/player_plate.h"
#include "kitchen/play_state.h"

namespace zestora {

namespace {

constexpr int lessonDishId = 4;

ckFoodItem& makeLooseDish(std::shared_ptr<ckItem> item) {
    auto& dish = ckLevelController::instance->rowItemTemplate_Android.instantiate().get<ckFoodItem>();
    dish.foodItem = std::move(item);
    ckContainer::SetImage(dish);
    return dish;
}

/// A replayed level keeps every dish that the player has met since.
bool isUnlocked(const ckItem& dish) {
    // A dish that unlocks in level 7 is offered in a replay of level 3 once the highest level
    // passed is 9, since 7 <= max(3, 9). The special event cuisine skips the level test.
    return play::isIn(EnumCusine::SpecialEventCuisine) ||
           dish.unlocksInLevel <= std::max(play::level(), ckGameController::iMaxLevelSuccessPlayed());
}

void reportRawPick() {
    // The three calls run on each pick; the condition travels as an argument and does not skip the
    // call.
    const auto& lesson = ports::tutorial();
    play::reportNorthernLesson(lesson.isPaneerTutorial && play::unlocksSlot(play::paneerTikkaSlot),
                               Screens::Level1_Tutorial_RawItemPick);
    play::reportNorthernLesson(lesson.isChickenTutorial && play::unlocksSlot(play::tandooriChickenSlot),
                               Screens::Level2_Tutorial_RawItemPick);
    play::reportNorthernLesson(lesson.isAlooTutorial && play::unlocksSlot(play::alooTikkaSlot),
                               Screens::Level5_Tap_To_Pick_Aloo_Tutorial);
}

}  // namespace

void ckContainer::CreateFoodItem(std::shared_ptr<ckItem> itemClicked) {
    reportRawPick();
    play::completeLessonStep();
    // The lesson calls above run even when both hands are busy and no plate is given. A plate that
    // is given comes cleared, so the new family does not mix with leftovers.
    if (const Hand hand = getPlayerHand()) {
        CreateFoodItems(makeLooseDish(std::move(itemClicked)), hand->get<ckPlayerPlate>());
    }
}

void ckContainer::CreateFoodItems(const Dish& rawItems, ckPlayerPlate& plate) {
    for (const Dish& dish : getAllPossibleItems(rawItems, plate)) {
        SetImage(*dish);
    }
}

void ckContainer::CreateFoodItemsChopped(const Dish& rawItems, ckPlayerPlate& plate) {
    for (const Dish& dish : getAllPossibleItems(rawItems, plate)) {
        dish->currentFoodState = ckFoodItem::iStates::CHOPPED;
        // The first process, index 0, is behind a chopped dish, so index 1 comes next. The chain
        // needs at least two entries, or at() throws.
        dish->nextPID = dish->foodItem->processIds.at(1);
        SetImageChopped(*dish);
    }
}

void ckContainer::SetImage(ckFoodItem& dish) {
    showPicture(dish.object(), dish.foodItem->rawItemTexture);
}

void ckContainer::SetImageChopped(ckFoodItem& dish) {
    showPicture(dish.object(), dish.foodItem->getChoppedTexture());
}

Dishes ckContainer::getAllPossibleItems(const Dish& samplePlate, ckPlayerPlate& plate) {
    Dishes family;
    for (const auto& item : LevelConfigure::getItemsFromRawID(samplePlate->foodItem->rawItemId)) {
        if (!isUnlocked(*item)) {
            continue;
        }
        engine::Object& copy = samplePlate->object().clone(plate.object());
        copy.name = item->itemName;
        copy.localScale = engine::Vec3(1);
        copy.setLocalPosition(onPlate);
        copy.get<engine::Animator>().setEnabled(false);
        family.emplace_back(copy.get<ckFoodItem>())->foodItem = item;
    }
    // The plate may already be busy by now. With nothing unlocked it is freed again, or an empty
    // plate would block the hand.
    if (family.empty()) {
        DeActivatePlayerPlates(plate);
    }
    samplePlate->object().destroy();
    return family;
}

Dishes ckContainer::getItemsForSameFamilyNewWithoutProcessID(const Dishes& selectedItems, const Hand& hand) {
    if (selectedItems.empty() || selectedItems.front()->nextPID == ckFoodItem::finished) {
        return {};
    }
    const auto stage = static_cast<std::size_t>(selectedItems.front()->GetProcessIndex());
    Dishes family = getAllPossibleItems(selectedItems.front(), hand->get<ckPlayerPlate>());
    for (const Dish& dish : family) {
        const auto& chain = dish->foodItem->processIds;
        // With a chain of three, stage 1 gives entry 1 and stage 3, one past the end, gives the
        // last entry, 2. From stage 4 on, nextPID is left alone.
        if (stage <= chain.size()) {
            dish->nextPID = chain.at(std::min(stage, chain.size() - 1));
        }
    }
    return family;
}

Dishes ckContainer::getItemsForSameFamilyNew(const Dishes& selectedItems, int processID) {
    if (selectedItems.empty()) {
        return {};
    }
    const Dish& sample = selectedItems.front();
    // The copies join the sample on its own plate, so the sample must hang under one.
    Dishes family = getAllPossibleItems(sample, *sample->object().findInParents<ckPlayerPlate>());
    // Keeps the dishes whose next or first step is this process. Only the returned list shrinks;
    // the other copies stay on the plate.
    std::erase_if(family, [processID](const Dish& dish) {
        return dish->nextPID != processID && dish->foodItem->processIds.at(0) != processID;
    });
    return family;
}

ckContainer::Dish ckContainer::getUnusedFoodItems() {
    return makeLooseDish(LevelConfigure::getItemByID(lessonDishId));
}

}  // namespace zestora
