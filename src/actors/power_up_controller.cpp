/*
 * Offers power-ups before a level, switches the chosen one on once play begins, and clears the
 * choice at game over. SetPowerUpDetails picks selectedPower and the three offers;
 * isPowerUpActivated tells whether the selection was really taken, so isTaken tests both. Game
 * events drive the rest: ApplyPowerUp starts the effect at once or after a delay, and ResetPowerUp
 * clears the flags. Remote values overlay the built-in PowerData and costs, so InitPowerUPRemote
 * has to run before the offers for them to show those values.
 */
#include "actors/power_up_controller.h"

#include "core/config/remote_data_controller.h"
#include "core/config/remote_records.h"
#include "core/config/remote_store.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/level/level_configure.h"
#include "core/ports/live_ops.h"
#include "core/ports/menus.h"
#include "engine/engine.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/power_up_table_station.h"
#include "kitchen/stations/station_base.h"

#include <algorithm>
#include <array>

namespace zestora {

ENGINE_COMPONENT(ckPowerUpController);

namespace {

constexpr float applyDelay = 3;
constexpr float applyDelayAfterLesson = 0.7f;
// offerOf reads this many entries from the front without a size check, so PowerData must have at
// least ten.
constexpr std::size_t offerableDefinitions = 10;

/// Where each cuisine's premium item stands among the definitions.
constexpr std::array<std::size_t, regularCuisineCount> premiumEntries{4, 3, 8, 9};

const Level& loadedLevel() {
    return LevelConfigure::instance->currentLevel;
}

void reportUse(DailyTaskName task) {
    ports::dailyTasks().checkDailyTask(task, 1);
}

void boostStations(int percent) {
    for (const auto& station : ckKitchenControllerBase::instance->processingStations) {
        if (station) {
            station->BoostProcessing(percent);
        }
    }
}

}  // namespace

void ckPowerUpController::describe(formats::Fields<ckPowerUpController>& field) {
    field("PowerData", &ckPowerUpController::PowerData);
}

void ckPowerUpController::onCreate() {
    instance = this;
}

void ckPowerUpController::onEnable() {
    listen(Events::onInGame, &ckPowerUpController::ApplyPowerUp);
    listen(Events::onGameOver, &ckPowerUpController::ResetPowerUp);
}

void ckPowerUpController::update() {
    // Reads and clears the flag in one step, so setting it once grants one power-up.
    if (std::exchange(givepowerup, false)) {
        ports::preLevel().grantVideoPowerUp();
    }
}

void ckPowerUpController::InitPowerUPRemote() {
    powerUpRemoteData =
        readRemote<PowerUpRemoteData>(ckFireCompleteTask::text("PowerUpRemoteData")).value_or(PowerUpRemoteData{});
    // Without tunings the built-in definitions and costs stay as they are.
    if (powerUpRemoteData.powerUpsDatas.empty()) {
        engine::log("Remote Config : PowerUpOnNoVideo NULL");
        return;
    }
    SetPowerUpData();
    ckGameController::controller->PowerUpHeadStartTime = powerUpRemoteData.preTimePwUp;
    ckLevelController::instance->powerup1Cost = powerUpRemoteData.powerup1Cost;
    ckLevelController::instance->powerup2Cost = powerUpRemoteData.powerup2Cost;
    applyNoVideoOffer();
}

void ckPowerUpController::SetPowerUpData() {
    const auto& tunings = powerUpRemoteData.powerUpsDatas;
    // Pairs by position, not by kind: with 10 definitions and 6 tunings, the first six are
    // updated.
    for (std::size_t i = 0; i < std::min(PowerData.size(), tunings.size()); ++i) {
        // The cast assigns only the tuning part, and the definition's other fields stay.
        static_cast<PowerUpTuning&>(*PowerData.at(i)) = tunings.at(i);
    }
}

void ckPowerUpController::applyNoVideoOffer() const {
    const auto& offer = powerUpRemoteData.remotePowerUpWithVideo;
    if (!offer) {
        engine::log("Remote Config : PowerUpOnNoVideo Error");
        return;
    }
    if (!offer->enablePowerUpOnNoVideo) {
        ports::preLevel().hideBuyPowerUpButton();
        return;
    }
    ckRemoteDataController::instance->isRemotePowerUpOnNoVideoEnabled = true;
    // A cost of zero or less leaves the existing cost in place.
    if (offer->powerUPCostOnNoVideo > 0) {
        ckLevelController::instance->powerupForNoVideoCost = offer->powerUPCostOnNoVideo;
        ports::preLevel().showNoVideoGemCost(offer->powerUPCostOnNoVideo);
    }
}

void ckPowerUpController::SetPowerUpDetails(int stars) {
    const bool isEarned =
        std::ranges::count(ckGameController::CuisineInfo().lvlswithPowerUps, loadedLevel().levelNumber) > 0;
    // Fewer than two stars opens the offers even on a level that doesn't have them from the start.
    SetPowerUp(stars < 2);
    if (isEarned) {
        // Has to follow SetPowerUp, which clears the activation and shows the offers afresh.
        ports::preLevel().markFirstOfferTaken();
    }
}

void ckPowerUpController::SetPowerUp(bool isOneStar) {
    isPowerUpActivated = false;
    const Level& level = loadedLevel();
    if (level.powerUp == EnumPowerUps::None || !(level.isOfferedfromStart || isOneStar)) {
        selectedPower = nullptr;
        ports::preLevel().withdrawOffers();
        return;
    }
    GetPowerUptoLoad(level.powerUp);
    availablePowerUps = {offerOf(level.powerUp), offerOf(level.powerUp2), offerOf(level.powerUp3)};

    // The first offer costs nothing; the other two use costs that the remote values may have
    // replaced.
    const std::array costs{0, ckLevelController::instance->powerup1Cost, ckLevelController::instance->powerup2Cost};
    for (std::size_t block = 0; block < costs.size(); ++block) {
        ports::preLevel().showOffer(static_cast<int>(block), availablePowerUps.at(block), costs.at(block));
    }
    if (play::isIn(EnumCusine::SpecialEventCuisine)) {
        ports::preLevel().showFestivalOffer(selectedPower);
    }
}

int ckPowerUpController::getCurrentCuisine() {
    return static_cast<int>(ckGameController::CurrentCusine());
}

void ckPowerUpController::GetPowerUptoLoad(EnumPowerUps kind) {
    const auto match = std::ranges::find_if(PowerData, [kind](const Power& power) {
        // Precooked meals differ by cuisine, so the kind alone doesn't identify one.
        return power->typePower == kind &&
               (kind != EnumPowerUps::Precooked_Meal || power->typeCusine == getCurrentCuisine());
    });
    selectedPower = match != PowerData.end() ? *match : nullptr;
}

ckPowerUpController::Power ckPowerUpController::offerOf(EnumPowerUps kind) const {
    Power offer;
    // There is no early exit: if several entries share the kind, the last one wins.
    for (std::size_t i = 0; i < offerableDefinitions; ++i) {
        if (PowerData.at(i)->typePower == kind) {
            offer = PowerData.at(i);
        }
    }
    // For a precooked meal the search only shows that one exists, and the entry for the current
    // cuisine replaces it. Cuisine index 0 gives entry 4, index 2 gives entry 8, and an index
    // beyond the table gives no offer.
    if (!offer || kind != EnumPowerUps::Precooked_Meal) {
        return offer;
    }
    const auto cuisine = static_cast<std::size_t>(cuisineIndex(ckGameController::CurrentCusine()));
    return cuisine < premiumEntries.size() ? PowerData.at(premiumEntries.at(cuisine)) : nullptr;
}

bool ckPowerUpController::isTaken(EnumPowerUps kind) const {
    return isPowerUpActivated && selectedPower && selectedPower->typePower == kind;
}

// Head start takes effect at once; the others wait 3 seconds, or 0.7 on a tutorial level.
void ckPowerUpController::ApplyPowerUp() {
    if (isTaken(EnumPowerUps::Head_Start)) {
        beginHeadStart();
    } else {
        invoke(&ckPowerUpController::TurnOnPowerUp,
               ports::preLevel().isTutorialLevel ? applyDelayAfterLesson : applyDelay);
    }
}

void ckPowerUpController::beginHeadStart() {
    // isHeadStart blocks a second start, which would report the daily task again.
    if (isTaken(EnumPowerUps::Head_Start) && !isHeadStart) {
        TurnOnPowerUp();
    }
}

void ckPowerUpController::TurnOnPowerUp() {
    if (!isPowerUpActivated || !selectedPower) {
        return;
    }
    switchOn(*selectedPower);
    // An earned power-up is used up here: one entry for this level is removed, and with none left
    // the first offer is no longer marked as taken.
    auto& earned = ckGameController::CuisineInfo().lvlswithPowerUps;
    if (const auto entry = std::ranges::find(earned, loadedLevel().levelNumber); entry != earned.end()) {
        earned.erase(entry);
    }
}

void ckPowerUpController::switchOn(const PowerUpsData& power) {
    switch (power.typePower) {
    case EnumPowerUps::Fast_Tamsi:
        ckLevelController::ActivateFastTamsi(true);
        reportUse(DailyTaskName::useFastTamsi);
        break;
    case EnumPowerUps::Guranteed_Tip:
        isGurantedTip = true;
        reportUse(DailyTaskName::useGuaranteedTip);
        break;
    case EnumPowerUps::Cooking_Boost:
        boostStations(power.iPercentageIncrease);
        isCookingBoost = true;
        reportUse(DailyTaskName::useCookingBoost);
        break;
    case EnumPowerUps::Precooked_Meal:
        // A kitchen without this table skips the step, and the use is still reported.
        if (const auto table = engine::findComponent<ckPowerUpTableStation>()) {
            table->SetPowerUpDrink(power.id);
        }
        reportUse(DailyTaskName::usePremiumItem);
        break;
    case EnumPowerUps::No_Burn: isNoBurn = true; break;
    case EnumPowerUps::Double_Tip:
        isDoubleTip = true;
        reportUse(DailyTaskName::useDoubleTip);
        break;
    case EnumPowerUps::Head_Start:
        isHeadStart = true;
        reportUse(DailyTaskName::useHeadStart);
        break;
    case EnumPowerUps::None: break;
    }
}

// Null unless a precooked meal was taken. It doesn't wait for TurnOnPowerUp, so the generator can
// size its crowd before the delay is over.
const UIDrinkData* ckPowerUpController::GetSpecialDish() const {
    if (!isTaken(EnumPowerUps::Precooked_Meal)) {
        return nullptr;
    }
    return &ckKitchenControllerBase::instance->getDrinkDataForID(selectedPower->id);
}

void ckPowerUpController::ResetPowerUp() {
    // A pending timer could otherwise fire in the next level, after a new choice has been made.
    cancelInvoke(&ckPowerUpController::TurnOnPowerUp);
    // Tested before selectedPower is cleared below, as the kind is read from it. This effect is
    // switched off through ckLevelController, while the others here are flags of this class.
    if (selectedPower && selectedPower->typePower == EnumPowerUps::Fast_Tamsi) {
        ckLevelController::ActivateFastTamsi(false);
    }
    selectedPower = nullptr;
    isPowerUpActivated = false;
    isGurantedTip = false;
    isNoBurn = false;
    isDoubleTip = false;
    isHeadStart = false;
    isCookingBoost = false;
}

}  // namespace zestora
