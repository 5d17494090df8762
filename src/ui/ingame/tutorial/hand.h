#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// The hand with which the menus point at a button, outside any tutorial.
class UIhand final : public engine::Component {
public:
    static void describe(formats::Fields<UIhand>& field);
    static void expose(engine::Operations<UIhand>& operation);

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> objHand;

    /// Shows the hand on an object, and keeps it there while that moves.
    void SetHandObject(engine::Ref<engine::Object> ref);
    void Disablehand();

private:
    void lateUpdate() override;

    engine::Ref<engine::Object> target;
};

}  // namespace zestora
