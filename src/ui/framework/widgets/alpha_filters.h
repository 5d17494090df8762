#pragma once

#include "engine/ui/pointer.h"

namespace zestora {

/// Lets presses through the transparent pixels of its object's image, which it takes to be evenly stretched.
class AlphaRaycastFilter final : public engine::Component, public engine::PressFilter {
public:
    bool acceptsPress(engine::Vec2 local) override;
};

/// The same, and it knows how a nine-slice picture is stretched. It removes itself when there is no picture to read.
class RaycastMask final : public engine::Component, public engine::PressFilter {
public:
    bool acceptsPress(engine::Vec2 local) override;
};

}  // namespace zestora
