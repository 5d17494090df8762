/*
 * Shows how an ordered dish or combo is made, in a panel that is filled anew each time it opens.
 * `ShowFood` pauses the game and `ShowFoodIntro` leaves its state alone; both go through `open`,
 * which fills the rows and then fits them to the panel. `OnCloseButton` starts the closing
 * animation and schedules `Hide`, which resumes a paused game. In a lesson, closing also moves the
 * tutorial on.
 */
#include "kitchen/recipe/food_process.h"

#include "core/game/game_controller.h"
#include "core/level/order.h"
#include "core/ports/reports.h"
#include "core/ports/screen_events.h"
#include "core/ports/screens.h"
#include "core/ports/tutorial.h"
#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "kitchen/play_state.h"
#include "kitchen/recipe/order_elements.h"

namespace zestora {

namespace {

constexpr float closeSeconds = 0.4f;
constexpr float rowGap = 30;  ///< the plus sign of a combo lies in it
constexpr float largestScale = 1.3f;

// A combo uses its own name. The side is added to either kind, so a dish with `CoastalSide::Salad`
// reads as its name followed by " & Salad".
std::string heading(const iObjects& order) {
    const std::string& name = order.isComboitem ? order.comboItem->comboItemName : order.item->itemName;
    if (order.coastal_AddOn == CoastalSide::Salad) {
        return name + " & Salad";
    }
    return order.coastal_AddOn == CoastalSide::Rice ? name + " & Rice" : name;
}

/// The first three Northern lessons are followed step by step from here on.
void followNorthernLesson() {
    auto& lesson = ports::tutorial();
    auto& reports = ports::reports();
    // A level has one unlock slot, so at most one branch runs; for another slot no flag is set.
    if (play::unlocksSlot(play::paneerTikkaSlot)) {
        lesson.isPaneerTutorial = true;
        reports.reportScreen(Screens::Paneer_Tikka_Tap_To_Continue_Tutorial);
    } else if (play::unlocksSlot(play::tandooriChickenSlot)) {
        lesson.isChickenTutorial = true;
        reports.reportScreen(Screens::Level2_Tutorial_Start);
        reports.reportScreen(Screens::Tandoori_Chicken_Tap_To_Continue_Tutorial);
    } else if (play::unlocksSlot(play::alooTikkaSlot)) {
        lesson.isAlooTutorial = true;
        reports.reportScreen(Screens::Aloo_Tikka_Tap_To_Continue_Tutorial);
    }
}

}  // namespace

ENGINE_COMPONENT(UIFoodProcess);

void UIFoodProcess::describe(formats::Fields<UIFoodProcess>& field) {
    field.base<UIMonoProperty>();
    field("headerText", &UIFoodProcess::headerText);
    field("objClose", &UIFoodProcess::objClose);
    field("OrderLayerOne", &UIFoodProcess::OrderLayerOne);
    field("OrderLayerTwo", &UIFoodProcess::OrderLayerTwo);
    field("PlusSign", &UIFoodProcess::PlusSign);
    field("rootObjects", &UIFoodProcess::rootObjects);
    field("chefHint", &UIFoodProcess::chefHint);
}

void UIFoodProcess::expose(engine::Operations<UIFoodProcess>& operation) {
    operation.base<UIMonoProperty>();
    operation("OnCloseButton", &UIFoodProcess::OnCloseButton);
    operation("ShowHandOnClose", &UIFoodProcess::ShowHandOnClose);
    operation("Restore", &UIFoodProcess::Restore);
}

void UIFoodProcess::ShowFood(const iObjects& order) {
    open(order, false);
    ckGameController::ChangeState(GameState::Pause);
}

void UIFoodProcess::ShowFoodIntro(const iObjects& order) {
    open(order, true);
}

void UIFoodProcess::open(const iObjects& order, bool isLesson) {
    // Reopening during the closing animation would otherwise let the pending `Hide` close the new
    // view.
    cancelInvoke(&UIFoodProcess::Hide);
    ckGameController::DoBlur(true);
    Show();
    root->get<engine::Animator>().setTrigger("In");
    CreateProcess(order, isLesson);
}

void UIFoodProcess::CreateProcess(const iObjects& order, bool isLesson) {
    // The hint belongs to the order shown before, and the panel is reused.
    if (objTamsiFTUE) {
        objTamsiFTUE->destroyNow();
    }
    const bool isCombo = order.isComboitem;
    headerText->setText(heading(order));
    PlusSign->setActive(isCombo);
    OrderLayerOne->TurnOn(true);
    OrderLayerTwo->TurnOn(isCombo);
    OrderLayerOne->SetProcess(isCombo ? *order.comboItem->combo.at(0) : *order.item);
    // A combo needs at least two dishes, as the rows take the entries 0 and 1.
    if (isCombo) {
        OrderLayerTwo->SetProcess(*order.comboItem->combo.at(1));
    } else if (isLesson && order.item->itemName == "Paneer Tikka") {
        objTamsiFTUE = chefHint.instantiate(root);
    }
    // The side goes on the last visible row, which is the second one for a combo.
    if (order.coastal_AddOn != CoastalSide::None) {
        (isCombo ? OrderLayerTwo : OrderLayerOne)->setCoastalTopping(order);
    }
    // Has to come last, since the rows' extents depend on what was put in them.
    centreRows(isCombo);
}

// Stacks the rows around the centre. With rows of 200 by 100 and 300 by 60, the whole is 300 by
// 190: the first row goes to (-100, 45), the second to (-150, -65) and the plus sign to (0, -20),
// the middle of the gap. A single dish has no gap or second height, so its row lands at height 0.
void UIFoodProcess::centreRows(bool isCombo) {
    const engine::Vec2 first = OrderLayerOne->extent().size();
    const engine::Vec2 second = isCombo ? OrderLayerTwo->extent().size() : engine::Vec2(0);
    const float gap = isCombo ? rowGap : 0;
    const engine::Vec2 whole{std::max(first.x, second.x), first.y + gap + second.y};

    OrderLayerOne->object().rect().anchoredPosition = {-first.x / 2, (whole.y - first.y) / 2};
    OrderLayerTwo->object().rect().anchoredPosition = {-second.x / 2, (second.y - whole.y) / 2};
    PlusSign->rect().anchoredPosition = {0, (second.y - first.y) / 2};

    const engine::Vec2 fit = rootObjects->size() / whole;
    // The tighter direction sets one scale for both, so nothing is distorted. Fits of 0.9 and 1
    // give 0.9, while 2 and 2 are capped at 1.3.
    rootObjects->localScale = engine::Vec3(std::min({fit.x, fit.y, largestScale}));
}

void UIFoodProcess::OnCloseButton() {
    // A second press while `Hide` is pending would replay the animation and advance the lesson
    // twice.
    if (isInvoking(&UIFoodProcess::Hide)) {
        return;
    }
    ckGameController::DoBlur(false);
    ports::screens().hideHand();
    root->get<engine::Animator>().setTrigger("Out");
    // The delay gives the "Out" animation time to play before the panel disappears.
    invoke(&UIFoodProcess::Hide, closeSeconds);
    if (play::isLesson()) {
        ckGameController::controller->OnProcessClose();
        if (play::isIn(EnumCusine::Northen)) {
            followNorthernLesson();
        }
    }
    Restore();
}

void UIFoodProcess::Hide() {
    ports::screens().hideHand();
    Restore();
    UIMonoProperty::Hide();
    // An intro that did not pause the game keeps its current state.
    if (play::isPaused()) {
        ckGameController::controller->SetGameState(GameState::InGame);
    }
}

void UIFoodProcess::ShowHandOnClose() {
    // The pointing hand appears only while the highest level won is still 0.
    if (ckGameController::iMaxLevelSuccessPlayed() == 0) {
        ports::screens().pointHandAt(*objClose);
    }
}

void UIFoodProcess::Restore() {
    // Sets normal speed outright and does not bring back an earlier value, so repeated calls do no
    // harm.
    engine::setTimeScale(1);
}

}  // namespace zestora
