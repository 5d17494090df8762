#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/gui.h"

namespace zestora {

/// Draws the smoothed time and rate of the drawn frames in the top left corner.
class FPSDisplayScript final : public engine::Component, public engine::GuiHandler {
public:
    static void describe(formats::Fields<FPSDisplayScript>& field);

    std::string caption() const;

private:
    void update() override;
    void onGui() override;

    float deltaTime = 0;
    float yOffset = 30;  ///< pixels
    engine::Color txtColor;
};

}  // namespace zestora
