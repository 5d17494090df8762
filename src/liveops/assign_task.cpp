/*
 * Serves the daily-tasks port for the rest of the game. Reports are matched by kind against the
 * live list of ckDailyChallengeController and passed on through onTaskCompleteCheck; progress is
 * not changed here. The other calls go to the daily button or to the percentages of
 * dcOperationManager.
 */
#include "liveops/assign_task.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "liveops/daily_challange.h"
#include "liveops/daily_challenge_controller.h"
#include "liveops/operation_manager.h"
#include "ui/framework/ui_root.h"

#include <array>

namespace zestora {

ENGINE_COMPONENT(AssignTask);

namespace {

// The position is the character id, so the order matters: 0 gives serveDadi and 6 gives
// serveLisel.
constexpr std::array tasksByCharacter{DailyTaskName::serveDadi,  DailyTaskName::serverFYC,   DailyTaskName::serveAunty,
                                      DailyTaskName::serveDorin, DailyTaskName::serveSardar, DailyTaskName::serveAnna,
                                      DailyTaskName::serveLisel};

}  // namespace

void AssignTask::onCreate() {
    instance = this;
    ports::plug<ports::DailyTasksPort>(*this);
}

void AssignTask::checkDailyTask(DailyTaskName taskName, int quantity) {
    if (!dcOperationManager::isDailyChallengeStart()) {
        return;
    }
    const TaskList& slots = ckDailyChallengeController::dailyData.currentList;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        // The copied pointer keeps the task alive while handlers run, even if one of them replaces
        // the entry in the live list.
        const std::shared_ptr<ckTask> task = slots.at(slot);
        if (task->taskName == taskName && !task->isTaskCompleted) {
            onTaskCompleteCheck.raise(*task, static_cast<int>(slot), quantity);
        }
    }
}

void AssignTask::CustomerServed(int characterId) {
    if (characterId < 0) {
        return;
    }
    // The regulars who came later have no challenge of their own, but each still counts as a customer served.
    if (characterId < std::ssize(tasksByCharacter)) {
        // Id 2 reports serveAunty and then customerServed, while id 7 lies past the table and
        // reports customerServed alone.
        checkDailyTask(tasksByCharacter.at(static_cast<std::size_t>(characterId)), 1);
    }
    checkDailyTask(DailyTaskName::customerServed, 1);
}

void AssignTask::showDailyButton() {
    uiRoot().dailyChallange->ShowDailyButton();
}

void AssignTask::hideDailyButton() {
    uiRoot().dailyChallange->Hide();
}

void AssignTask::enableDailyButton() {
    uiRoot().dailyChallange->DailyChallangebutton->interactable = true;
}

void AssignTask::setPercentForCommon(int percent) {
    dcOperationManager::instance->PercentForCommon = percent;
}

void AssignTask::setPercentForRare(int percent) {
    dcOperationManager::instance->PercentForRare = percent;
}

}  // namespace zestora
