/*
 * Paces a level from its first arrival to its end. The in-game event fills the pool and, in
 * regular play, starts the opening wait; WaitAndCall then starts the level timer, the check for
 * the end and the loop that seats customers. The opening wait and the arrival loop go through
 * playUntil, so a pause shifts them instead of using them up. The lists of coming and seated
 * customers are the shared state: CheckCustomerStatus reports the level over once they are empty,
 * and OnGameOver clears them and stops the routines and invokes.
 */
#include "actors/customers/customer_generator.h"

#include "actors/customers/customer.h"
#include "actors/power_up_controller.h"
#include "actors/tables/seat.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/game/run_long.h"
#include "core/level/level_configure.h"
#include "core/ports/hud.h"
#include "core/ports/menus.h"
#include "engine/engine.h"
#include "kitchen/groups/table_ref.h"
#include "kitchen/play_state.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace zestora {

ENGINE_COMPONENT(ckCustomerGenerator);

namespace {

constexpr float openingSeconds = 4;
constexpr float levelEndCheckSeconds = 1;

float average(const std::vector<int>& values) {
    if (values.empty()) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    // The cast before dividing keeps the fraction: serve times of 3 and 4 average 3.5.
    return static_cast<float>(std::reduce(values.begin(), values.end())) / static_cast<float>(values.size());
}

/// Waits for a moment of game time, which a pause puts off, and then for regular play.
engine::Routine playUntil(float& deadline) {
    // The caller's own deadline moves: due at 10, a pause of 3 seconds makes it 13, and intervals
    // added later build on that. Even a deadline already past costs one frame.
    do {
        co_await engine::nextFrame();
        if (play::isPaused()) {
            deadline += engine::deltaTime();
        }
    } while (engine::time() < deadline || !play::isRegular());
}

void forgetQuit() {
    // CheckCustomerStatus reports nothing while this flag is set, so a leftover from an abandoned
    // level would keep the next from ending.
    ports::preLevel().isGameQuitFromMiddle = false;
}

}  // namespace

void ckCustomerGenerator::describe(formats::Fields<ckCustomerGenerator>& field) {
    field("customerTemplates", &ckCustomerGenerator::customerTemplates);
    field("iCustomerindexsNorthenDrink", &ckCustomerGenerator::iCustomerindexsNorthenDrink);
    field("iCustomerindexsNorthenMeal", &ckCustomerGenerator::iCustomerindexsNorthenMeal);
    field("iCustomerindexsSouthernDrink", &ckCustomerGenerator::iCustomerindexsSouthernDrink);
    field("iCustomerindexsSouthernMeal", &ckCustomerGenerator::iCustomerindexsSouthernMeal);
    field("iCustomerindexsCoastalDrink", &ckCustomerGenerator::iCustomerindexsCoastalDrink);
    field("iCustomerindexsIndoChinaDrink", &ckCustomerGenerator::iCustomerindexsIndoChinaDrink);
    field("drink_CustomerTimeBoostMultiplier", &ckCustomerGenerator::drink_CustomerTimeBoostMultiplier);
    field("food_CustomerTimeBoostPercentage", &ckCustomerGenerator::food_CustomerTimeBoostPercentage);
}

void ckCustomerGenerator::Init() {
    becomeSceneLong(cGenerator);
}

void ckCustomerGenerator::onCreate() {
    becomeSceneLong(cGenerator, this);
}

void ckCustomerGenerator::onEnable() {
    listen(Events::onInGame, &ckCustomerGenerator::StartCustomerEntry);
    listen(Events::onCustomerDisappear, &ckCustomerGenerator::OnCustomerDisappear);
    listen(Events::onGameOver, &ckCustomerGenerator::OnGameOver);
    listen(ckTutorialHandler::onTutorialStart, [] { forgetQuit(); });
}

void ckCustomerGenerator::OnStart() {
    activeCustomers.clear();
    customerServeTimeDeltaWithDrink.clear();
    customerServeTimeDeltaWODrink.clear();
    // Without this, the seats of an earlier kitchen would stay listed beside the new ones.
    tableref.clear();
    for (const auto& seat : ckTableRef::getTableRef()) {
        tableref.emplace_back(seat->get<ckSeat>());
    }
}

void ckCustomerGenerator::ResetDataOnLoadlevel() {
    TotalServedCustomers = 0;
    TotalServedCustomersWithHighPations = 0;
    TotalServedCustomersWithMedPations = 0;
    TotalCustomersApper = 0;
    customerServeTimeDeltaWithDrink.clear();
    customerServeTimeDeltaWODrink.clear();
    customerGoneAngry = false;
    noTrash = true;
}

void ckCustomerGenerator::SetWaveData(int totalCustomers, float waveSpeed) {
    totalNumberOfCustomerToSpawn = totalCustomers;
    customerGenerationTime = waveSpeed;
}

void ckCustomerGenerator::StartCustomerEntry() {
    forgetQuit();
    PoolCustomer();
    // Outside regular play the pool is filled all the same, but no timed arrivals start.
    if (!play::isRegular()) {
        return;
    }

    // The power-ups hear of the level's start too, but perhaps after us.
    ckPowerUpController::instance->beginHeadStart();
    // With a PowerUpHeadStartTime of 10, DisplayTimer is due after 4 seconds and WaitAndCall after
    // 14; without a head start, WaitAndCall is due after 4.
    float wait = openingSeconds;
    if (ckPowerUpController::instance->isHeadStart) {
        startRoutine(WaitWhile(openingSeconds, &ckCustomerGenerator::DisplayTimer));
        wait += static_cast<float>(ckGameController::controller->PowerUpHeadStartTime);
    }
    startRoutine(WaitWhile(wait, &ckCustomerGenerator::WaitAndCall));
}

engine::Routine ckCustomerGenerator::WaitWhile(float waitTime, void (ckCustomerGenerator::*methodCall)()) {
    float deadline = engine::time() + waitTime;
    co_await playUntil(deadline);
    invoke(methodCall, 0);
}

void ckCustomerGenerator::DisplayTimer() {
    ports::hud().StartHeadStart();
}

void ckCustomerGenerator::WaitAndCall() {
    ports::hud().StopHeadStart();
    ports::hud().startTimer(
        static_cast<float>(bonusTimeForLevel + LevelConfigure::instance->currentLevel.timeForLevel));
    invokeRepeating(&ckCustomerGenerator::CheckCustomerStatus, 0, levelEndCheckSeconds);
    // A second loop beside a running one would bring customers in at double pace.
    if (!intervalRoutine.isRunning()) {
        intervalRoutine = startRoutine(GenerateOnOnterval());
    }
}

engine::Routine ckCustomerGenerator::GenerateOnOnterval() {
    float deadline = engine::time();
    while (true) {
        InitCustomer();
        // Counting from the last deadline, not from now, keeps frame delays from adding up: at 5
        // seconds apart, a wake at 5.02 still makes 10 the next one due.
        deadline += customerGenerationTime;
        co_await playUntil(deadline);
    }
}

void ckCustomerGenerator::CheckCustomerStatus() {
    // Planned customers not yet made count as left, so the level cannot end while the pool is
    // still being built.
    if (!hasAnyCustomerLeft() && !ports::preLevel().isGameQuitFromMiddle) {
        ckGameController::controller->ReportTimeOver();
    }
}

void ckCustomerGenerator::OnCustomerDisappear() {
    if (checkForUrgentCustomer &&
        std::ranges::all_of(tableref, [](const auto& seat) { return seat->isSeatAvailable; })) {
        // This arrival is an extra one: the deadline in GenerateOnOnterval does not move, so the
        // regular one still comes at its time.
        InitCustomer();
    }
}

void ckCustomerGenerator::OnGameOver() {
    // WaitAndCall adds this to the level timer, so it must not carry over into the next level.
    bonusTimeForLevel = 0;
    // A lesson's customer is in neither list.
    for (const auto& customer : object().findAllInChildren<ckCustomer>(engine::Hidden::Include)) {
        customer->object().destroyNow();
    }
    customers.clear();
    unmadeCharacters.clear();
    makingRoutine.stop();
    activeCustomers.clear();
    sortedCustPatienceWise.clear();
    for (const auto& seat : tableref) {
        if (seat) {
            seat->isSeatAvailable = true;
        }
    }
    cancelAllInvokes();
    intervalRoutine.stop();
    stopAllRoutines();
}

void ckCustomerGenerator::RemoveActiveCustomer(const ckCustomer& customer) {
    // The level cannot end while a customer is in activeCustomers, as hasAnyCustomerLeft counts
    // it. A customer in neither list changes nothing.
    std::erase(cGenerator->activeCustomers, &customer);
    std::erase(cGenerator->sortedCustPatienceWise, &customer);
}

float ckCustomerGenerator::GetAverageServeTimeWithdrinks() const {
    return average(customerServeTimeDeltaWithDrink);
}

float ckCustomerGenerator::GetAverageServeTimeWithoutdrinks() const {
    return average(customerServeTimeDeltaWODrink);
}

int ckCustomerGenerator::getCustomerState() const {
    // No customer reads as Idle, so isCustomerEating and isCustomerDrinking both answer false
    // then.
    return curentActiveCustomers ? static_cast<int>(curentActiveCustomers->customerState) : 0;
}

bool ckCustomerGenerator::isCustomerEating() const {
    return getCustomerState() == static_cast<int>(ckCustomer::CustomerState::Eating);
}

bool ckCustomerGenerator::isCustomerDrinking() const {
    return getCustomerState() == static_cast<int>(ckCustomer::CustomerState::Drinking);
}

}  // namespace zestora
