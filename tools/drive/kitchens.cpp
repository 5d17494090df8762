/*
 * Looks kitchens up by name and writes save records for them as JSON text. progressRecord() fills
 * one cuisine's progress as if its first levels were won with three stars, and stores it at the
 * cuisine's index beside the fields that belong to the whole save. fullyUpgradedRecord() instead
 * lists the kitchen's ingredients, appliances and decor at their highest step. Both derive their
 * lists from the kitchen's own data, so they follow changes to it.
 */
#include "drive/kitchens.h"

#include "core/level/catalogue.h"
#include "core/level/data_const.h"
#include "core/records/decor.h"
#include "drive/playthrough.h"
#include "drive/rules/facts.h"
#include "engine/base/resources.h"
#include "formats/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace drive {

using formats::Json;

namespace {

constexpr int paneer = 3;
constexpr int paneerSteps = 3;
constexpr int starsPerLevel = 3;
constexpr int levelsPerDay = 12;

// The Northern levels that teach something besides a dish.
constexpr int powerUpLessonLevel = 3;
constexpr int drinkLessonLevel = 4;
constexpr int trashLessonLevel = 6;
constexpr int powerUpLessonId = 13;
constexpr std::array marketLessons{2, 3, 10};

void addOnce(Json& ids, int id) {
    // A list that does not exist yet is null, which has nothing to search and becomes an array
    // with the first push_back().
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
        ids.push_back(id);
    }
}

void addIngredientsAndStations(Json& progress, const Kitchen& kitchen, int levelsWon) {
    auto dishes = zestora::CusineData::load(kitchen.catalogue).foodListObject;
    // Sorted so that ids are listed in the order in which a player meets them; dishes of the same
    // level keep the catalogue's order.
    std::ranges::stable_sort(dishes, {}, &zestora::ckItem::unlocksInLevel);
    for (const auto& dish : dishes) {
        // A dish that unlocks in level 5 counts as met once 5 levels are won, not 4.
        if (dish->unlocksInLevel <= levelsWon) {
            addOnce(progress["rawItemIds"], dish->rawItemId);
            for (int process : dish->processIds) {
                addOnce(progress["listPIdsIntroduced"], process);
            }
        }
    }
}

/// The Coastal sides and the IndoChinese mixes are ingredients of no dish.
void addSidesAndMixes(Json& progress, const Kitchen& kitchen, int levelsWon) {
    const auto meetIf = [&progress](bool isMet, int rawId) {
        if (isMet) {
            addOnce(progress["rawItemIds"], rawId);
        }
    };
    if (kitchen.cuisine == zestora::EnumCusine::Coastal) {
        meetIf(levelsWon >= zestora::DataConst::firstSaladLevel, zestora::DataConst::CoastalRaw::Salad);
        meetIf(levelsWon >= zestora::DataConst::firstRiceLevel, zestora::DataConst::CoastalRaw::Rice);
    } else if (kitchen.cuisine == zestora::EnumCusine::IndoChiense) {
        // Reads what addIngredientsAndStations() has written, so that must run first. The default
        // covers a player who has met no station, for whom the list is absent.
        const auto stations = progress.value("listPIdsIntroduced", std::vector<int>{});
        meetIf(std::ranges::count(stations, zestora::DataConst::enIndoChinaAppliance::ManchurianMix) > 0,
               zestora::DataConst::IndoChinaRaw::Manchurian);
        meetIf(std::ranges::count(stations, zestora::DataConst::enIndoChinaAppliance::Schezwan) > 0,
               zestora::DataConst::IndoChinaRaw::Schezwan);
    }
}

// After 3 levels, for instance, the power-up lesson is finished but the drink lesson is not, and
// the listed ids are 2, 3 and 13.
void addNorthernLessons(Json& progress, int levelsWon) {
    progress["isPowerUpTutorialFinish"] = levelsWon >= powerUpLessonLevel;
    progress["isDrinkTutorialFinish"] = levelsWon >= drinkLessonLevel;
    progress["isBurnTutorialFinish"] = levelsWon >= trashLessonLevel;
    progress["isDailyChallengeTutorialFinished"] = levelsWon >= trashLessonLevel;
    for (int lesson : marketLessons) {
        if (levelsWon >= lesson) {
            progress["listUiTutorialID"].push_back(lesson);
        }
    }
    if (levelsWon >= powerUpLessonLevel) {
        progress["listUiTutorialID"].push_back(powerUpLessonId);
    }
}

}  // namespace

// Returns a reference into `kitchens`, so it can be kept; an unknown name throws.
const Kitchen& kitchenNamed(std::string_view name) {
    const auto kitchen = std::ranges::find(kitchens, name, &Kitchen::name);
    if (kitchen == kitchens.end()) {
        throw StepError(fmt::format("there is no kitchen \"{}\"", name));
    }
    return *kitchen;
}

std::string progressRecord(const Kitchen& kitchen, int levelsWon) {
    // With no level won, the record still stands at level 1 of day 1. Subtracting 1 before the
    // division keeps level 12 on day 1 and puts level 13 on day 2.
    const int lastLevel = std::max(levelsWon, 1);
    Json progress{{"isCuisineIntroduced", true},
                  {"isMainMenuTutorialFinished", true},
                  {"currentLevel", lastLevel},
                  {"totalLevelPlayed", lastLevel},
                  {"day", (lastLevel - 1) / levelsPerDay + 1}};
    for (int level = 1; level <= levelsWon; ++level) {
        progress["listLevelTutorialsFinished"].push_back(level);
        progress["levels"].push_back({{"levelNumber", level},
                                      {"timesLevelPlayed", 1},
                                      {"levelStars", starsPerLevel},
                                      {"isLevelObjCompleted", true},
                                      {"isNewLevel", false}});
    }
    addIngredientsAndStations(progress, kitchen, levelsWon);
    addSidesAndMixes(progress, kitchen, levelsWon);

    Json record{{"isStoryPlayed", true}};
    if (kitchen.cuisine == zestora::EnumCusine::Northen) {
        addNorthernLessons(progress, levelsWon);
        record["isTapAndHoldTuorialfinished"] = levelsWon >= powerUpLessonLevel;
    }
    if (kitchen.isNewSouthern()) {
        record["usingNewCuisine"] = true;
    }
    if (!kitchen.card.empty()) {
        record[fmt::format("cuisine{}MaxCompletedLevel", kitchen.cuisineIndex() + 1)] = levelsWon;
    }
    // Indexing past the end fills the places before it with null. This must come before the paneer
    // entry: for the Northern kitchen both go to index 0, and a later assignment would wipe that
    // entry out.
    record["CuisinData"][kitchen.cuisineIndex()] = progress;
    // Without a record for one of its ingredients, the cuisine screen takes the Northern kitchen for never visited.
    record["CuisinData"][0]["itemsUpgrade"][0] = {{"itemID", paneer}, {"maxLevel", paneerSteps}};
    // 10 levels won give 30 stars, in step with the three stars that each level's entry holds.
    record["iCurrentStars"][kitchen.cuisineIndex()] = levelsWon * starsPerLevel;
    record["iCurrentStars"].push_back(nullptr);
    return record.dump();
}

std::string fullyUpgradedRecord(const Kitchen& kitchen) {
    Json record;
    // A reference into the record, which stays valid because everything below is added through it.
    Json& bought = record["CuisinData"][kitchen.cuisineIndex()];
    // The first step is what the player starts with, so 4 steps mean 3 upgrades, all bought.
    // `steps` is unsigned and must be at least 1, or the subtraction wraps around.
    const auto buy = [&bought](const char* list, int id, std::size_t steps) {
        bought[list].push_back({{"itemID", id}, {"upgradeLevel", steps - 1}, {"maxLevel", steps - 1}});
    };
    for (const auto& raw : zestora::CusineData::load(kitchen.catalogue).rawItemList) {
        buy("itemsUpgrade", raw->rawItemId, raw->levelUpgrade.size());
    }
    for (const rules::Appliance& appliance : rules::factsOf(kitchen).appliances) {
        // An appliance without steps has nothing to buy, and its 0 must not reach the subtraction
        // in buy().
        if (appliance.steps > 0) {
            buy("appliancesUpgrade", appliance.id, appliance.steps);
        }
    }
    const std::string decor = fmt::format("kitchens/{}/decor.json", kitchen.name);
    for (const auto& piece : engine::loadData<std::vector<zestora::UIDecorUpgrades>>(decor)) {
        buy("decorUpgrade", static_cast<int>(piece.type), piece.upgrades.size());
    }
    return record.dump();
}

}  // namespace drive
