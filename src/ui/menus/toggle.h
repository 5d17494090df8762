#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// The face of a two-state switch. The game's switches mirror "disabled" flags, so `activeState` is what off looks
/// like.
class UIToggle final : public engine::Component {
public:
    static void describe(formats::Fields<UIToggle>& field);

    bool currentState = false;

    void SetState(bool isActive);
    void doChange(bool state) const;

private:
    engine::Ref<engine::Object> activeState;
    engine::Ref<engine::Object> inactiveState;
};

}  // namespace zestora
