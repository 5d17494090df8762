/*
 * Plays a kitchen hand's actions and announces when they end. `StartAction` triggers the animation
 * and schedules a stop, which goes back to `NONE` and then raises its event.
 */
#include "kitchen/processors/chopper_character.h"

#include "engine/anim/animator.h"

namespace zestora {

ENGINE_COMPONENT(ckChopperCharacter);

void ckChopperCharacter::describe(formats::Fields<ckChopperCharacter>& field) {
    field("chopperAnimator", &ckChopperCharacter::chopperAnimator);
    field("choppingTime", &ckChopperCharacter::choppingTime);
    field("mixingTime", &ckChopperCharacter::mixingTime);
}

void ckChopperCharacter::StartAction(ChopperState state) {
    chopperAnimator->setTrigger(formats::enumName(state));
    if (state == ChopperState::NONE) {
        choppingDone = true;
    } else if (state == ChopperState::MIXING) {
        // `CHOPPING_MIXING` takes the last branch, so it lasts for `choppingTime` and ends with
        // `onChoppingDone`.
        invoke(&ckChopperCharacter::StopMixing, mixingTime);
    } else {
        invoke(&ckChopperCharacter::StopChopping, choppingTime);
    }
}

void ckChopperCharacter::StopChopping() {
    // Comes before the event, so listeners already find `choppingFinished()` true.
    StartAction(ChopperState::NONE);
    onChoppingDone.raise();
}

void ckChopperCharacter::StopMixing() {
    StartAction(ChopperState::NONE);
    onKessaMixingDone.raise();
}

void ckChopperCharacter::SetTime(float chTime, float miTime) {
    choppingTime = chTime;
    mixingTime = miTime;
}

}  // namespace zestora
