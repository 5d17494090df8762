#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class Slider;
}

namespace zestora {

/// Colours the fill of a patience bar by how full it is.
class UIColoredBar final : public engine::Component {
public:
    static void describe(formats::Fields<UIColoredBar>& field);

private:
    void update() override;

    engine::Ref<engine::Slider> slider;
    std::vector<engine::Color> colorPanel;  ///< the top third, the middle third, unused, the last third
};

}  // namespace zestora
