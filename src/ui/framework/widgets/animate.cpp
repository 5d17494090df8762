/*
 * Shows a list of buttons after a delay and triggers their animators. `PopButton` only sets the
 * timer, and `PlayAfter` does the work, so whether this object is active is judged when the time
 * is up.
 */
#include "ui/framework/widgets/animate.h"

#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/button.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(UIAnimate);

namespace {

// The name is taken by value because it is lowered in place: "DailyReward" becomes "dailyreward"
// and matches. The letter is `unsigned char` since `std::tolower` is undefined for negative
// values.
bool isRewardButton(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name.find("reward") != std::string::npos;
}

}  // namespace

void UIAnimate::describe(formats::Fields<UIAnimate>& field) {
    field("childs", &UIAnimate::childs);
    field("popTime", &UIAnimate::popTime);
}

void UIAnimate::expose(engine::Operations<UIAnimate>& operation) {
    operation("PopButton", &UIAnimate::PopButton);
    operation("Disable", &UIAnimate::Disable);
}

void UIAnimate::PopButton() {
    invoke(&UIAnimate::PlayAfter, popTime);
}

void UIAnimate::PlayAfter() {
    if (!object().isActiveSelf()) {
        engine::log("{} is hidden, so its buttons do not pop", object().name);
        return;
    }
    for (const auto& button : childs) {
        engine::Object& child = button->object();
        child.setActive(true);
        const auto animator = child.find<engine::Animator>();
        // A button that is not interactable or has no animator is still shown, just without a
        // trigger.
        if (button->interactable && animator) {
            animator->setTrigger(isRewardButton(child.name) ? "Indicate" : "Pop");
        }
    }
}

void UIAnimate::Disable() {
    for (const auto& button : childs) {
        button->object().setActive(false);
    }
}

}  // namespace zestora
