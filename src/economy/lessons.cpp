/*
 * Sends a screen event during a UI tutorial, provided the highest level played equals the lesson's
 * number exactly.
 */
#include "economy/lessons.h"

#include "core/game/game_controller.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/tutorial/tutorial.h"

namespace zestora {

void reportLessonStep(int lesson, Screens::Name screen) {
    if (uiRoot().tutorial->isInUITutorial() && ckGameController::iMaxLevelPlayed() == lesson) {
        analytics().setScreenEvent(screen);
    }
}

}  // namespace zestora
