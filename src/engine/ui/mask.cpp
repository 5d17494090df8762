/*
 * Intersects the incoming clip with this object's box in world space.
 */
#include "engine/ui/mask.h"

namespace engine {

ENGINE_COMPONENT(Mask);

void Mask::modify(Appearance& appearance) const {
    appearance.clip = intersection(appearance.clip, appearance.toWorld.apply(object().localBox()));
}

}  // namespace engine
