/*
 * Keeps a button's on or off state and passes changes on, to the graphic first and then to the
 * listeners.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/pointer_area.h"

namespace engine {

ENGINE_COMPONENT(Toggle);

void Toggle::describe(formats::Fields<Toggle>& field) {
    field.base<Button>();
    field("isOn", &Toggle::on);
    field("graphic", &Toggle::graphic);
    field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::setOn(bool value) {
    // The new value is stored before anyone is told, so a listener that sets the same value again
    // causes no second round.
    if (std::exchange(on, value) != value) {
        showState();
        runActions(onValueChanged);
        changed.raise(value);
    }
}

void Toggle::showState() {
    if (graphic) {
        graphic->setActive(on);
    }
}

}  // namespace engine
