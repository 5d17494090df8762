/*
 * Forwards a station's timer calls to its `ProgressBar`, after making the bar's parent object
 * active. Each start goes through `show` first, because a run ends by hiding that parent.
 */
#include "kitchen/bars/kitchen_item_progress.h"

#include "engine/engine.h"
#include "kitchen/bars/progress_bar.h"

namespace zestora {

ENGINE_COMPONENT(UIKitchenItemProgress);

void UIKitchenItemProgress::describe(formats::Fields<UIKitchenItemProgress>& field) {
    field("progressBar", &UIKitchenItemProgress::progressBar);
    field("childObject", &UIKitchenItemProgress::childObject);
}

void UIKitchenItemProgress::ActivateProgressBar(float cookingTime, float burningTime) {
    show(cookingTime);
    engine::log("<color=green> REMOTE DATA   ActivateProgressBar burningTime :: {0}  </color>", burningTime);
    progressBar->StartCooking(cookingTime, burningTime);
}

void UIKitchenItemProgress::ActivateProgressBar(float cookingTime) {
    show(cookingTime);
    progressBar->StartProgress(cookingTime, false);
}

void UIKitchenItemProgress::ActivateDrinkBar(float cookingTime) {
    show(cookingTime);
    progressBar->StartProgress(cookingTime, true);
}

void UIKitchenItemProgress::StopProgressBar() {
    // Ends the bar at once; this path does not raise `onDrinkDone`.
    progressBar->Stop();
}

void UIKitchenItemProgress::AnimateNoBurnTutorial() {
    // Call this after the two-phase `ActivateProgressBar`, whose `StartCooking` clears the lesson
    // flag.
    progressBar->SetNoBurnTutorial();
}

void UIKitchenItemProgress::show(float cookingTime) {
    engine::log("<color=green> REMOTE DATA   ActivateProgressBar cookingTime :: {0}  </color>", cookingTime);
    childObject->setActive(true);
}

}  // namespace zestora
