/*
 * Refills the player's supplies over time, including the time spent away from the game.
 * SaveSupplyTime stores the time left and the moment of saving; initSupplyTime later turns both
 * into supplies earned and a new countdown. AddSupply keeps the refill within the cap.
 */
#include "core/game/game_controller.h"
#include "core/ports/hud.h"
#include "core/ports/live_ops.h"
#include "core/ports/market.h"

#include <fmt/core.h>

#include <algorithm>

namespace zestora {

namespace {

using formats::TimeSpan;

// At least one second, because initSupplyTime divides by this step.
TimeSpan supplyStep() {
    return TimeSpan::fromSeconds(std::max(ckGameController::playerDaya->supplyunitGenerationTime, 1));
}

}  // namespace

void ckGameController::initSupplyTime() {
    const formats::DateTime now = engine::now();
    // Time away beyond what was left on the countdown. With 100 s left, steps of 300 s and 500 s
    // away, it is 400 s: that makes 400 / 300 + 1 = 2 steps, and the next is due in 300 - 100 =
    // 200 s.
    const TimeSpan overdue = (now - playerDaya->supplysavingTime) - playerDaya->supplytimeLeft;
    TimeSpan countdown = -overdue;
    if (overdue > TimeSpan{}) {
        // The step that was running counts too. More than the cap is never needed, however long ago that was.
        const std::int64_t steps = overdue.ticks / supplyStep().ticks + 1;
        // Counted in 64 bits, so that a very long absence can't overflow before the cap brings it
        // down to an int.
        const std::int64_t room = playerDaya->supplyMaxAmount - std::int64_t{playerDaya->_supplies};
        AddSupply(static_cast<int>(std::min(steps * playerDaya->supplyGenerationUnits, room)));
        countdown = supplyStep() - TimeSpan{overdue.ticks % supplyStep().ticks};
    }
    lastSupplyUpdate = now + countdown;
    StartUpdatingSupply(countdown);
}

void ckGameController::SaveSupplyTime() {
    const formats::DateTime now = engine::now();
    // lastSupplyUpdate is the moment the next supply is due, so a negative value means time left:
    // -40 s is saved as 40 s.
    const TimeSpan overdue = now - lastSupplyUpdate;
    playerDaya->supplytimeLeft = overdue > TimeSpan{} ? supplyStep() - overdue : -overdue;
    playerDaya->supplysavingTime = now;
    ports::reminders().rescheduleSupplyNotification();
}

void ckGameController::AddSupply(int value) {
    const int room = playerDaya->supplyMaxAmount - playerDaya->_supplies;
    // A player at or above the cap gets 0, so extra supplies aren't taken away.
    UpdateCurrencyAndUI(0, 0, room > 0 ? std::min(value, room) : 0);
}

void ckGameController::ReduceCurrentTime() {
    ports::hud().hideSupplyCountdown();
    ports::market().hideSupplyTimer();
    tempSupplyTime = supplyStep();
    isSupplyAdding = false;
}

void ckGameController::StartUpdatingSupply(TimeSpan countdown) {
    tempSupplyTime = countdown;
    SetSupplyOnUI();
    ReduceCurrentTime();
}

void ckGameController::SetSupplyOnUI() const {
    const std::string text = fmt::format("{:02}:{:02}", tempSupplyTime.minutes(), tempSupplyTime.seconds());
    ports::hud().setSupplyCountdown(text);
    ports::market().setSupplyTimer("Next supply in : " + text);
}

void ckGameController::CheckForMaxSupply() {
    if (playerDaya->_supplies >= playerDaya->supplyMaxAmount) {
        ReduceCurrentTime();
    }
}

}  // namespace zestora
