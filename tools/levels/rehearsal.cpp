/*
 * Sets a kitchen up in a simulated game and lets the bot play one level in it. The constructor
 * merges progress into the saved record, starts the services and then the game core, picks the
 * kitchen and applies the upgrades bought so far. play() then loads the level and lets bot and
 * game take turns until the level's end is pending. Engine time passes through step(), which turns
 * an engine failure into an exception.
 */
#include "levels/rehearsal.h"

#include "actors/coin_counter.h"
#include "actors/customers/customer_generator.h"
#include "core/config/remote_store.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "core/level/level_configure.h"
#include "drive/bot/bot.h"
#include "drive/player_record.h"
#include "economy/upgrade_card.h"
#include "engine/engine.h"

namespace levels {

using namespace zestora;

namespace {

constexpr float settlingSeconds = 0.2f;
constexpr float openingSeconds = 1.1f;  ///< until the chef can walk in a new kitchen
constexpr float longestSeconds = 900;

}  // namespace

Rehearsal::Rehearsal(const drive::Kitchen& kitchen, int levelsWon, const drive::Holdings& holdings) {
    playthrough.prepare();
    if (kitchen.isFestival()) {
        drive::mergeIntoSavedRecord(drive::progressRecord(drive::kitchenNamed("north"), drive::festivalOpensAfter));
    }
    drive::mergeIntoSavedRecord(drive::progressRecord(kitchen, levelsWon));

    engine::buildObject(R"({"name": "Camera", "components": {"Camera": {"orthographicSize": 5.165}}})");
    engine::Template("services/remote_config").instantiate();
    ckFireCompleteTask::instance->InitializeRemoteConfig();
    wait(settlingSeconds);
    engine::Template("game/core").instantiate();
    step();
    ckGameController::SetCurrentCusine(kitchen.cuisine);
    ckGameController::controller->LoadCusineGeomatry();
    wait(openingSeconds);

    ckGameController::CuisineInfo().isBurnTutorialFinish = true;
    // Each ware held must have an upgrade record, as the result is dereferenced unchecked.
    // SetUpgradedKitchen() follows the loop so that it finds the new steps.
    for (const auto& [ware, stepReached] : holdings) {
        UIUpgradeCard::recordOf(ware.kind, ware.id)->upgradeLevel = stepReached;
    }
    ckKitchenControllerBase::instance->SetUpgradedKitchen();
}

Rehearsal::Outcome Rehearsal::play(const Level& level) {
    ckGameController::CuisineInfo().currentLevel = level.levelNumber;
    LevelConfigure::instance->useLevel(level);
    Events::onLevelLoad.raise();
    CkCoinCounter::InitiateStarScores();
    CkCoinCounter::resetCoins();
    ckKitchenControllerBase::instance->UpdateProcessIdsActive();
    wait(settlingSeconds);
    ckGameController::ChangeState(GameState::InGame);

    const ckCustomerGenerator& guests = *ckCustomerGenerator::cGenerator;
    drive::Bot bot(drive::Pace::Brisk);
    float firstArrival = engine::time();
    while (!ckGameController::controller->isLevelEndPending()) {
        // Moves the start along until somebody turns up, so the wait for the first customer does
        // not count in the outcome's seconds.
        if (!guests.curentActiveCustomers && guests.TotalCustomersApper == 0) {
            firstArrival = engine::time();
        }
        // Measured on the engine's own clock, not from firstArrival, so a level that never gets a
        // customer ends here too.
        if (engine::time() > longestSeconds) {
            throw drive::StepError(fmt::format("level {} does not end", level.levelNumber));
        }
        bot.step();
        step();
    }
    return {CkCoinCounter::LevelCoinScore, guests.TotalServedCustomers, engine::time() - firstArrival};
}

void Rehearsal::step() {
    playthrough.prepare().step();
    if (!engine::failures().empty()) {
        throw drive::StepError(engine::failures().front());
    }
}

void Rehearsal::wait(float seconds) {
    // The end is fixed before the first step. Steps are whole, so the wait can overrun slightly,
    // and zero seconds takes none.
    for (const float end = engine::time() + seconds; engine::time() < end;) {
        step();
    }
}

}  // namespace levels
