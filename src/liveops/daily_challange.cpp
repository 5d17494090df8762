/*
 * Shows the button for the daily challenges, lights its badge while a live task waits to be
 * claimed, and opens the popup on request. The button's state is set at start and whenever
 * ShowDailyButton is called. The badge is worked out from the controller's current list, so that
 * list has to be filled first.
 */
#include "liveops/daily_challange.h"

#include "core/game/game_controller.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "liveops/daily_challenge_controller.h"
#include "liveops/daily_challenge_pop_up.h"
#include "ui/framework/shown.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/game_quit.h"
#include "ui/ingame/tutorial/tutorial.h"
#include "ui/menus/popup_info.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(UIDailyChallange);

namespace {

constexpr int firstLevelWithButton = 6;

bool isClaimWaiting() {
    return std::ranges::any_of(ckDailyChallengeController::dailyData.currentList,
                               [](const auto& task) { return awaitsClaim(*task); });
}

}  // namespace

void UIDailyChallange::describe(formats::Fields<UIDailyChallange>& field) {
    field("dailyChallangePanel", &UIDailyChallange::dailyChallangePanel);
    field("DCNotification", &UIDailyChallange::DCNotification);
    field("DailyChallangebutton", &UIDailyChallange::DailyChallangebutton);
}

void UIDailyChallange::expose(engine::Operations<UIDailyChallange>& operation) {
    operation("ShowDailyChallengePanel", &UIDailyChallange::ShowDailyChallengePanel);
}

void UIDailyChallange::ShowDailyButton() {
    // A highest completed level of 5 hides the panel and 6 shows it. The player data must be
    // loaded before start gets here.
    const bool isOpen = ckGameController::playerDaya->cuisine1MaxCompletedLevel >= firstLevelWithButton;
    dailyChallangePanel->setActive(isOpen);
    if (isOpen && isClaimWaiting()) {
        EnablenotificationIcon();
    }
}

void UIDailyChallange::Hide() {
    dailyChallangePanel->setActive(false);
}

void UIDailyChallange::RefreshNotificationIcon() const {
    // Works the badge out afresh, so this is the call that puts it out once nothing is left to
    // claim.
    DCNotification->setActive(isClaimWaiting());
}

void UIDailyChallange::EnablenotificationIcon() const {
    DCNotification->setActive(true);
}

void UIDailyChallange::animateButton(std::string_view trigger) const {
    dailyChallangePanel->get<engine::Animator>().setTrigger(std::string(trigger));
}

void UIDailyChallange::ShowDailyChallengePanel() {
    // A press while one of these is up is dropped, not kept for later.
    if (!isShown(uiPopups().infopopup) && !isShown(uiRoot().tutorial) && !isShown(uiRoot().gameQuitPanel)) {
        uiPopups().dailyPopUp->Show();
    }
}

}  // namespace zestora
