/*
 * Builds and completes the player's record and works out overall progress from it. Init can run on
 * a new or a loaded record, since its steps fill in only what is absent. Upgrade records come
 * later, through initCuisineData, because they depend on the level data, market and kitchen of the
 * open cuisine.
 */
#include "core/save/player_data.h"

#include "core/game/game_controller.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "core/level/level_configure.h"
#include "core/ports/market.h"
#include "engine/base/log.h"

#include <algorithm>

namespace zestora {

namespace {

constexpr int firstSupplyCap = 100;
constexpr int firstSupplyStepSeconds = 180;

// How many levels come before each cuisine's first.
constexpr int levelsBeforeSouthern = 60;
// The offsets give the first two cuisines 60 levels each and the third 96.
constexpr int levelsBeforeCoastal = 120;
constexpr int levelsBeforeIndoChina = 216;

// An existing record is left as it is, including its maxLevel, so the player's upgrades survive
// repeated calls.
void addIfMissing(std::vector<PlayerData::ItemUpgrades>& records, int id, int maxLevel) {
    if (std::ranges::find(records, id, &PlayerData::ItemUpgrades::itemID) == records.end()) {
        records.push_back({.itemID = id, .maxLevel = maxLevel});
    }
}

template <class Ladder>
int lastStepOf(const Ladder& ladder) {
    // Three steps give 2; an empty ladder gives 0 instead of -1.
    return std::max(static_cast<int>(ladder.size()) - 1, 0);
}

}  // namespace

PlayerData::PlayerData() : cuisineThreeUnlockedAtTime(engine::now()), lastLaunchTime(engine::nowUtc()) {}

void PlayerData::Init() {
    // An empty list marks a new record. This must come before InitCuisine, which fills the list.
    if (CuisinData.empty()) {
        gameInstalledAtTime = engine::nowUtc();
    }
    InitCuisine();
    // A cap of zero means the supply rules were never set. One supply every 180 seconds takes
    // 18000 seconds, or five hours, to go from 0 to 100.
    if (supplyMaxAmount == 0) {
        supplyunitGenerationTime = firstSupplyStepSeconds;
        supplyGenerationUnits = 1;
        supplyMaxAmount = firstSupplyCap;
        supplytimeLeft = formats::TimeSpan::fromSeconds(firstSupplyStepSeconds);
        supplysavingTime = engine::now();
    }
    if (iCurrentStars.empty()) {
        iCurrentStars.resize(regularCuisineCount);
    }
    if (!CuisinData.at(cuisineIndex(EnumCusine::Southern)).isCuisineIntroduced) {
        usingNewCuisine = false;
    }
}

void PlayerData::InitCuisine() {
    // Going in index order makes each position in an empty list equal its cuisineIndex, which
    // other lookups rely on.
    for (int index = 0; index <= cuisineIndex(EnumCusine::SpecialEventCuisine); ++index) {
        GetCuisineIndex(cuisineAt(index));
    }
}

PlayerData::CuisineData PlayerData::GetInitCuisine(EnumCusine type) {
    return {.cusineType = type};
}

int PlayerData::GetCuisineIndex(EnumCusine type) {
    // For a missing cuisine this equals the old size, which is exactly where push_back then places
    // the new record.
    const auto index = std::ranges::find(CuisinData, type, &CuisineData::cusineType) - CuisinData.begin();
    if (index == std::ssize(CuisinData)) {
        CuisinData.push_back(GetInitCuisine(type));
    }
    return static_cast<int>(index);
}

void PlayerData::initCuisineData(EnumCusine type) {
    const int index = GetCuisineIndex(type);
    InitItemUpgrade(index, type);
    InitApplianceUpgrade(index);
    InitDecorUpgrade(index);
}

void PlayerData::InitItemUpgrade(int index, EnumCusine type) {
    for (const auto& raw : LevelConfigure::Initialize()->GetCuisineFoodData(type).rawItemList) {
        if (raw->levelUpgrade.empty()) {
            engine::logWarning("Food Item does not have upgrades, raw id is {}", raw->rawItemId);
        }
        addIfMissing(CuisinData.at(index).itemsUpgrade, raw->rawItemId, lastStepOf(raw->levelUpgrade));
    }
}

void PlayerData::InitApplianceUpgrade(int index) {
    for (int id : ckGameController::Appliances()) {
        addIfMissing(CuisinData.at(index).appliancesUpgrade, id, ports::market().iMaxUpgrade(id));
    }
}

void PlayerData::InitDecorUpgrade(int index) {
    for (const UIDecorUpgrades& piece : ckKitchenControllerBase::instance->decorUpgrades) {
        addIfMissing(CuisinData.at(index).decorUpgrade, static_cast<int>(piece.type), lastStepOf(piece.upgrades));
    }
}

int PlayerData::overallLevel() const {
    // The latest cuisine with a finished level decides, and earlier ones count as complete. Level
    // 5 of the fourth gives 216 + 5 = 221, whatever the other three hold.
    if (cuisine4MaxCompletedLevel > 0) {
        return levelsBeforeIndoChina + cuisine4MaxCompletedLevel;
    }
    if (cuisine3MaxCompletedLevel > 0) {
        return levelsBeforeCoastal + cuisine3MaxCompletedLevel;
    }
    if (cuisine2MaxCompletedLevel > 0) {
        return levelsBeforeSouthern + cuisine2MaxCompletedLevel;
    }
    return cuisine1MaxCompletedLevel;
}

}  // namespace zestora
