/*
 * Lets the bot play a level frame by frame until a result screen shows or the caller's `eachFrame`
 * answers false. Popups that interrupt cooking are closed before the bot gets its turn, and
 * running past the time limit throws.
 */
#include "drive/play_level.h"

#include "drive/screen.h"
#include "kitchen/recipe/food_process.h"
#include "ui/framework/shown.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/result_screen.h"

namespace drive {

namespace {

using zestora::isShown;
using zestora::uiRoot;

constexpr double longestLevelSeconds = 600;
constexpr float readingSeconds = 1;

/// Gives a popup time to settle, then presses the button if it can be pressed.
void answer(Playthrough& playthrough, std::string_view button) {
    playthrough.wait(readingSeconds);
    // The popup may have gone during the wait, so the button is looked for again.
    if (isPresent(button)) {
        playthrough.tap(placeToTap(button));
    }
}

/// Answers whether something other than cooking needed doing.
bool dealWithInterruption(Playthrough& playthrough) {
    if (isShown(zestora::uiPopups().foodProcess)) {
        answer(playthrough, "CloseRecipe");
    } else if (uiRoot().ContinuePopupOpened()) {
        answer(playthrough, "ContinueOffer/Close");
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool isResultShown() {
    return zestora::UIRoot::root && (isShown(uiRoot().resultScreen) || isShown(uiRoot().holiUIResultScreen));
}

void playLevel(Playthrough& playthrough, Pace pace, const std::function<bool()>& eachFrame) {
    playthrough.game();
    Bot bot(pace);
    const double deadline = engine::realTime() + longestLevelSeconds;
    // Stopping through `eachFrame` is no error: the level is left unfinished, and the caller can
    // go on from there.
    while (!isResultShown() && (!eachFrame || eachFrame())) {
        if (engine::realTime() > deadline) {
            throw StepError("the level does not end; the screen is " + describeScreen());
        }
        // Without a UI root there are no popups to ask about, so the bot steps at once.
        if (!zestora::UIRoot::root || !dealWithInterruption(playthrough)) {
            bot.step();
        }
        playthrough.step();
    }
}

}  // namespace drive
