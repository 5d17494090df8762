/*
 * Registers resets for the masks' static press flag and running count, and lets the aim guard turn
 * down presses that fall on the tutorial's target.
 */
#include "ui/ingame/tutorial/dark_object.h"

#include "engine/base/system.h"
#include "ui/ingame/tutorial/tutorial.h"

namespace zestora {

ENGINE_COMPONENT(TutorialDarkObject);
ENGINE_COMPONENT(TutorialAimGuard);

namespace {
const engine::StaticReset reset(TutorialDarkObject::MakeitFalse);
const engine::StaticReset resetCount([] { TutorialDarkObject::runningCount = 0; });
}  // namespace

bool TutorialAimGuard::acceptsPress(engine::Vec2 local) {
    // The press arrives in the guard's own coordinates and is converted to world space before the
    // test.
    return !object().findInParents<UItutorial>()->isOnTarget(object().toWorld().apply(local));
}

}  // namespace zestora
