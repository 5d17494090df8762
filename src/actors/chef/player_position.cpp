/*
 * Sets an object's local depth, and writes the position only when the depth differs.
 */
#include "actors/chef/player_position.h"

#include "engine/engine.h"

namespace zestora {

ENGINE_COMPONENT(PlayerPosition);

void PlayerPosition::PlayerAxisMoving(float depth) {
    if (object().localPosition().z != depth) {
        object().setLocalPosition({0, 0, depth});
    }
}

}  // namespace zestora
