/*
 * Works out how many day pages the open cuisine has and which one the player belongs on, and moves
 * the scroll view there. followPage reads the page back from the scroll view and derives the
 * label, arrows and dots from it. Pages count from 0, currentDaysSelected from 1.
 */
#include "core/game/game_controller.h"
#include "core/level/data_const.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/tutorial/hand.h"
#include "ui/menus/level_select.h"

namespace zestora {
namespace {

constexpr int shortCuisineLevels = 60;
constexpr int longCuisineLevels = 96;
constexpr int firstChallengeDay = 5;
constexpr float newDayGlideDelay = 0.4f;

constexpr engine::Color litDot{251 / 255.0f, 233 / 255.0f, 77 / 255.0f};
constexpr engine::Color unlitDot{96 / 255.0f, 94 / 255.0f, 48 / 255.0f};

}  // namespace

int UILevelSelect::levelCount() {
    const EnumCusine cuisine = ckGameController::CurrentCusine();
    const bool isLong = cuisine == EnumCusine::Coastal || cuisine == EnumCusine::IndoChiense;
    return isLong ? longCuisineLevels : shortCuisineLevels;
}

/// Days count from 0 here, as pages do.
int UILevelSelect::lastDay() {
    // At twelve levels a day, 60 levels end on page 4 and 96 on page 7.
    return levelCount() / DataConst::levelsPerDay - 1;
}

int UILevelSelect::currentDay() {
    // Stored as a side effect, for LastLevelCompleted to return.
    lastLevelCompleted = ckGameController::CuisineInfo().currentLevel;
    // A finished cuisine opens on its last page even when an early level was replayed.
    if (ckGameController::iMaxLevelSuccessPlayed() == levelCount()) {
        return lastDay();
    }
    // Level 12 gives page 1, where level 13 waits.
    return std::clamp(lastLevelCompleted / DataConst::levelsPerDay, 0, lastDay());
}

void UILevelSelect::fitPagesToCuisine() {
    for (int day = 0; day < std::ssize(dayObjs); ++day) {
        dayObjs.at(day)->setActive(day <= lastDay());
        // Needs a dot for each entry of dayObjs.
        dotsHeighlight.at(day)->object().setActive(day <= lastDay());
    }
    rectSnap->content->rect().sizeDelta.x = static_cast<float>(lastDay() + 1) * rectSnap->object().size().x;
}

void UILevelSelect::SetPagePosition() {
    // True after 12, 24 and so on, and also at 0; the page then glides after a pause instead of
    // jumping.
    const bool isNewDay = ckGameController::iMaxLevelSuccessPlayed() % DataConst::levelsPerDay == 0;
    if (isNewDay) {
        invoke(&UILevelSelect::glideToCurrentDay, newDayGlideDelay);
    } else {
        rectSnap->jumpToPage(currentDay());
    }
}

void UILevelSelect::glideToCurrentDay() {
    rectSnap->scrollToPage(currentDay());
}

void UILevelSelect::stepDay(int days) {
    uiRoot().hand->Disablehand();
    uiRoot().PlayCommingSoon();
    // A glide still pending would pull the player off the page chosen here.
    cancelInvoke(&UILevelSelect::glideToCurrentDay);
    // On the last page a further step stays there.
    globalPageIndex = std::clamp(rectSnap->page() + days, 0, lastDay());
    rectSnap->scrollToPage(globalPageIndex);
}

void UILevelSelect::followPage() {
    const int page = rectSnap->page();
    currentDaysSelected = page + 1;
    daysLebelDisplay->setText(fmt::format("DAY {}", currentDaysSelected));
    leftButton->interactable = page > 0;
    rightButton->interactable = page < lastDay();
    for (int day = 0; day < std::ssize(dotsHeighlight); ++day) {
        dotsHeighlight.at(day)->color = day == page ? litDot : unlitDot;
    }
    challengeLevels->setActive(ckGameController::CurrentCusine() == EnumCusine::IndoChiense &&
                               page >= firstChallengeDay);
    // The hand is not clipped by the pages, and would follow its card across the screen.
    if (page > 0) {
        uiRoot().hand->Disablehand();
    }
}

}  // namespace zestora
