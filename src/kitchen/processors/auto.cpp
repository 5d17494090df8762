/*
 * Runs a cooker that works without a batch from the hands. `StartProcess` starts the animation and
 * the shared timer, and when that ends `AutoProcessingDone` has the station group fill a pot.
 */
#include "kitchen/processors/auto.h"

#include "core/level/data_const.h"
#include "engine/anim/skeleton.h"
#include "kitchen/groups/middle_base.h"
#include "kitchen/play_state.h"

namespace zestora {

ENGINE_COMPONENT(ckAuto);

void ckAuto::describe(formats::Fields<ckAuto>& field) {
    field.base<ckStationBase>();
    field("animObject", &ckAuto::animObject);
}

void ckAuto::OnGameOver() {
    TimedProcessor::OnGameOver();
    // The base call has stopped the timer, so `AutoProcessingDone` won't come to end the
    // animation.
    animObject->setAnimation("OfAnim", false);
}

void ckAuto::StartProcess() {
    if (isBusy || !object().get<ckAutoStation>().isPotAvailable()) {
        return;
    }
    animObject->setAnimation("OnAnim");
    // Another process passes "" and so names no effect.
    const bool isRice = processID == DataConst::enIndoChinaAppliance::RiceStation;
    beginWork(isRice ? "RiceStationVFX" : "", {0, 0.52f, -1}, true);
}

void ckAuto::AutoProcessingDone() {
    play::completeLessonStep();
    animObject->setAnimation("OfAnim");
    object().get<ckAutoStation>().PlaceItemToEmptyPot();
}

}  // namespace zestora
