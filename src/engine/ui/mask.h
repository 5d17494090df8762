#pragma once

#include "engine/draw/stage.h"

namespace engine {

/// Clips its subtree, and presses on it, to the object's upright rectangle.
class Mask : public Modifier {
public:
    void modify(Appearance& appearance) const override;
};

}  // namespace engine
