/*
 * Steams a batch on the shared timer and keeps it on the station afterwards. `MultipleProcessing`
 * switches the animation on, and `MultipleChoppingDone` shows the cooked dishes and switches it
 * off. No pot is involved: the next tap reaches the batch through `exchange`.
 */
#include "kitchen/processors/momo.h"

#include "engine/anim/skeleton.h"
#include "kitchen/play_state.h"

namespace zestora {

namespace {

constexpr engine::Vec3 servingPlace{0.16f, -1.35f, -0.1f};
constexpr engine::Vec3 singleServingPlace{0, -1.51f, -0.1f};

}  // namespace

ENGINE_COMPONENT(ckMomo);

void ckMomo::describe(formats::Fields<ckMomo>& field) {
    field.base<ckStationBase>();
    field("animObject", &ckMomo::animObject);
}

void ckMomo::start() {
    // Needed first, as it fetches the process and the timer bar that later work uses.
    TimedProcessor::start();
    animObject->setAnimation("OfAnim");
}

/// Only for a dish that was placed singly; the chef's batches run on the processor's timer.
void ckMomo::update() {
    NoBurnProcess();
    if (layOutWhenCooked(singleServingPlace)) {
        play::completeLessonOrTrashStep();
    }
}

void ckMomo::OnGameOver() {
    TimedProcessor::OnGameOver();
    // The stopped timer no longer reaches `MultipleChoppingDone`, so the animation is ended here.
    animObject->setAnimation("OfAnim");
}

void ckMomo::MultipleProcessing() {
    animObject->setAnimation("OnAnim");
    beginWork("MomoStationSteamVFX", {0, 0, -2.4f});
}

void ckMomo::MultipleChoppingDone() {
    finishBatch();
    for (const Dish& dish : itemsToProcess) {
        dish->object().setLocalPosition(servingPlace);
        // Set by hand, because a batch is timed by the processor and not by the dish's own
        // cooking.
        dish->currentFoodState = ckFoodItem::iStates::COOKED;
    }
    play::completeLessonStep();
    sound.playPostProcessing();
    animObject->setAnimation("OfAnim");
}

}  // namespace zestora
