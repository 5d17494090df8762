#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// Moves the chef's drawing between depth layers.
class PlayerPosition final : public engine::Component {
public:
    void PlayerAxisMoving(float depth);
};

}  // namespace zestora
