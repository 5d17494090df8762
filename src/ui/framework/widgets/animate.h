#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace zestora {

/// Pops a row of buttons in. Each needs an animator that knows "Pop" and "Indicate".
class UIAnimate final : public engine::Component {
public:
    static void describe(formats::Fields<UIAnimate>& field);
    static void expose(engine::Operations<UIAnimate>& operation);

    std::vector<engine::Ref<engine::Button>> childs;
    float popTime = 0.5f;

    /// Shows the buttons `popTime` later, unless this object is hidden by then.
    void PopButton();
    void PlayAfter();
    /// Hides the buttons.
    void Disable();
};

}  // namespace zestora
