/*
 * Runs work that takes time, from the tap to the finished batch. `exchange` clears and loads the
 * station, `MultipleProcessing` is expected to call `beginWork`, and the routine `work` ends in
 * `MultipleChoppingDone`. `isBusy` spans that whole stretch.
 */
#include "kitchen/processors/timed_processor.h"

#include "kitchen/bars/kitchen_item_progress.h"
#include "kitchen/effects/effect.h"
#include "kitchen/effects/vfx_controller.h"
#include "kitchen/groups/middle_base.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"
#include "kitchen/pots/container_base.h"

namespace zestora {

void TimedProcessor::OnGameOver() {
    Processor::OnGameOver();
    timer.stop();
    // Emptying the field first means the effect is reset once at most.
    if (const auto effect = std::exchange(effectObject, nullptr)) {
        effect->get<ckEffect>().ResetEffect();
    }
}

void TimedProcessor::exchange(const Dishes& offered) {
    if (!isStationAvailable()) {
        offerWaitingBatch();
    }
    if (!isWhole(offered)) {
        return;
    }
    // Read before `load`, which puts the new batch on the same object. It is empty if a free hand
    // has just taken the old one.
    const Dishes swappedOut = dishesIn(object());
    load(offered);
    MultipleProcessing();
    if (!swappedOut.empty()) {
        // Both hands were full, but `load` has freed the one that held the offered batch.
        moveInto(swappedOut, *ckContainer::contain->getPlayerHand(), pickedUp);
    }
}

void TimedProcessor::beginWork(std::string_view effect, engine::Vec3 effectOffset, bool loopsSound) {
    const auto seconds = static_cast<float>(object().get<ApplianceGroup>().defaultValue->processTime);
    isBusy = true;
    progress->ActivateProgressBar(seconds);
    PlayProcessingEffects(effect, seconds, effectOffset);
    sound.playProcessing(loopsSound);
    timer = startRoutine(work(seconds));
}

void TimedProcessor::PlayProcessingEffects(std::string_view effects, float duration, engine::Vec3 offset) {
    effectObject = ckVFXController::PlayEffects(effects, object().position() + offset);
    if (effectObject) {
        effectObject->get<ckEffect>().PlayEffectForTime(duration);
    }
}

engine::Routine TimedProcessor::work(float seconds) {
    float deadline = engine::time() + seconds;
    do {
        co_await engine::nextFrame();
        if (play::isPaused()) {
            // Paused frames push the deadline back: 5 seconds begun at 10 are due at 15, or at 17
            // after a pause of 2.
            deadline += engine::deltaTime();
        }
    } while (engine::time() < deadline || !play::isRunning());
    // Only the reference is dropped. The effect was given its own duration, and a later game over
    // must not reset it.
    effectObject = nullptr;
    play::reportStationProcessed();
    MultipleChoppingDone();
    // Cleared last, so the station still counts as busy while the batch is being finished and
    // moved.
    isBusy = false;
}

void TimedProcessor::OnPrcessingFinish(std::optional<FoodLook> look) {
    finishBatch(look);
    sound.playPostProcessing();
    TransferItemsToPots();
}

void TimedProcessor::TransferItemsToPots() {
    for (const auto& place : object().get<PotRowGroup>().pots()) {
        // The first match wins: with a locked, a full and an empty pot in that order, the batch
        // goes to the third.
        if (const auto& pot = place->get<ckContainerBase>(); pot.isUsable() && !pot.getItem()) {
            play::completeLessonStep();
            moveInto(itemsToProcess, *place, pickedUp);
            return;
        }
    }
}

}  // namespace zestora
