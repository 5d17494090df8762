#pragma once

#include "engine/ui/button.h"

namespace engine {

/// A button that is on or off, and shows `graphic` while it is on.
class Toggle final : public Button {
public:
    static void describe(formats::Fields<Toggle>& field);

    bool isOn() const { return on; }
    /// A change runs the scene's `onValueChanged` actions and raises `changed`.
    void setOn(bool value);

    Event<bool> changed;

private:
    void onEnable() override { showState(); }
    void onClicked() override { setOn(!on); }
    void showState();

    bool on = false;
    Ref<Object> graphic;
    std::vector<Action> onValueChanged;
};

}  // namespace engine
