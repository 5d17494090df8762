/*
 * Opens the recipe panel when a customer is held down for half a second. PointerDown sets
 * longPressOn and schedules LongPressEvent, and PointerUp clears the flag and cancels the event.
 * The event then chooses between the food order and a drink that is cooked as a dish. In the
 * tap-and-hold lesson the same presses also drive a progress bar, and the event waits for it to
 * fill.
 */
#include "actors/customers/customer.h"
#include "core/level/level_configure.h"
#include "core/ports/live_ops.h"
#include "core/ports/tutorial.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "kitchen/bars/tap_and_hold_progress_bar.h"
#include "kitchen/play_state.h"
#include "kitchen/recipe/food_process.h"

namespace zestora {

namespace {

constexpr float holdSeconds = 0.5f;
constexpr float lessonBarFull = 0.9f;

bool isLessonBarFilling() {
    const auto holder = ports::tutorial().holdSlider();
    return holder && holder->isActiveInHierarchy() &&
           holder->findInChildren<engine::Slider>()->value() <= lessonBarFull;
}

}  // namespace

void ckCustomer::PointerDown() {
    longPressOn = true;
    invoke(&ckCustomer::LongPressEvent, holdSeconds);
    if (const auto holder = ports::tutorial().holdSlider(); holder && play::isTapAndHoldLesson()) {
        holder->setActive(true);
        holder->findInChildren<TapAndHoldProgressBar>()->StartProgressBar();
    }
}

void ckCustomer::PointerUp() {
    longPressOn = false;
    cancelInvoke(&ckCustomer::LongPressEvent);
    if (const auto holder = ports::tutorial().holdSlider(); holder && play::isTapAndHoldLesson()) {
        holder->findInChildren<TapAndHoldProgressBar>()->StopPregressBar();
    }
}

void ckCustomer::LongPressEvent() {
    // Lessons other than the tap-and-hold one ignore the long press.
    if (play::isLesson() && !play::isTapAndHoldLesson()) {
        return;
    }
    // Checks again after another half second while the bar stands at 0.9 or less; releasing
    // cancels the pending check.
    if (isLessonBarFilling()) {
        invoke(&ckCustomer::LongPressEvent, holdSeconds);
    } else if (!foodObject) {
        CheckForDrink();
    } else if (canOpenRecipe()) {
        if (play::isLesson()) {
            ports::lessons().hideTapAndHoldTutorial();
        }
        ports::dailyTasks().checkDailyTask(DailyTaskName::readRecipe, 1);
        engine::log("longpress show food");
        UIFoodProcess::instance->ShowFood(*foodObject);
    }
}

void ckCustomer::CheckForDrink() {
    const auto dishId = dishOfDrink(drinkID);
    if (isCustomerAskingForDrink && dishId && !play::isLesson() && canOpenRecipe()) {
        // The panel takes an order, so the soup or momo dish is wrapped in a temporary one.
        const auto order = std::make_shared<iObjects>();
        order->item = LevelConfigure::getItemByID(*dishId);
        UIFoodProcess::instance->ShowFood(*order);
    }
}

// Tests the flag again at opening time, and refuses while the panel is already showing.
bool ckCustomer::canOpenRecipe() const {
    return longPressOn && UIFoodProcess::instance && !UIFoodProcess::instance->root->isActiveSelf();
}

}  // namespace zestora
