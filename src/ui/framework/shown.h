#pragma once

#include "engine/scene/object.h"

namespace zestora {

/// The object exists and its own flag is on.
inline bool isShown(const engine::Ref<engine::Object>& object) {
    return object && object->isActiveSelf();
}

/// The screen exists and its `root` is on.
template <class Screen>
bool isShown(const engine::Ref<Screen>& screen) {
    return screen && isShown(screen->root);
}

}  // namespace zestora
