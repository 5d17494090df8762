/*
 * Shows one of two objects for a switch: `SetState` remembers the state and redraws, while
 * `doChange` redraws and leaves `currentState` alone.
 */
#include "ui/menus/toggle.h"

#include "engine/engine.h"

namespace zestora {

ENGINE_COMPONENT(UIToggle);

void UIToggle::describe(formats::Fields<UIToggle>& field) {
    field("activeState", &UIToggle::activeState);
    field("inactiveState", &UIToggle::inactiveState);
}

void UIToggle::SetState(bool isActive) {
    currentState = isActive;
    doChange(isActive);
}

void UIToggle::doChange(bool state) const {
    activeState->setActive(state);
    inactiveState->setActive(!state);
}

}  // namespace zestora
