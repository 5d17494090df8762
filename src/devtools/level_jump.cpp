/*
 * Rewrites the player's record as if the levels up to a chosen one had been played with full
 * stars. completeLevelsUpTo walks the cuisines from the first to the chosen one, and for each the
 * helpers rebuild the levels, mark the lessons and supply the raw items. The changes are made in
 * memory; saving is up to the caller.
 */
#include "devtools/level_jump.h"

#include "core/save/player_data.h"

#include <algorithm>

namespace zestora {
namespace {

using CuisineData = PlayerData::CuisineData;

constexpr int allStars = 3;
constexpr int lastProcessId = 9;

void addIfAbsent(std::vector<int>& list, int value) {
    if (std::ranges::find(list, value) == list.end()) {
        list.push_back(value);
    }
}

/// Marks a level's in-level lesson as taken.
void InGameTUT(std::vector<int>& list, int levelNumber) {
    addIfAbsent(list, levelNumber);
}

/// Marks every menu lesson as taken.
void UITut(std::vector<int>& list, const std::vector<int>& uiTutorialIds) {
    for (int id : uiTutorialIds) {
        addIfAbsent(list, id);
    }
}

// Southern with the new cuisine on matches none of the tests and gets the last list, as does a
// cuisine not named here.
std::vector<int> allRawItems(EnumCusine cuisine, bool usingNewCuisine) {
    if (cuisine == EnumCusine::Southern && !usingNewCuisine) {
        return {2, 5, 3, 4, 6, 7};
    }
    if (cuisine == EnumCusine::Coastal) {
        return {3, 2, 4, 5, 6, 7};
    }
    if (cuisine == EnumCusine::IndoChiense) {
        return {2, 3, 4, 5};
    }
    return {3, 4, 9, 7, 2, 8};
}

void finishLessons(CuisineData& record, const std::vector<int>& uiTutorialIds) {
    UITut(record.listUiTutorialID, uiTutorialIds);
    for (auto flag : {&CuisineData::isBurnTutorialFinish, &CuisineData::isDrinkTutorialFinish,
                      &CuisineData::isPowerUpTutorialFinish, &CuisineData::isWarmingTutorialFinish,
                      &CuisineData::isMainMenuTutorialFinished, &CuisineData::isPowerupSelectionTutorialFinished,
                      &CuisineData::isDailyChallengeTutorialFinished, &CuisineData::isPrwanSoupTutorialFinished,
                      &CuisineData::isCrabSoupTutorialFinished, &CuisineData::isSaladTutorialFinished,
                      &CuisineData::isRiceTutorialFinished}) {
        record.*flag = true;
    }
}

void completeLevels(CuisineData& record, int count) {
    // Levels start afresh, but the lesson list is only added to: a jump to level 60 and then to 10
    // leaves 10 levels and the lessons of 60.
    record.levels.clear();
    for (int number = 1; number <= count; ++number) {
        record.levels.push_back(
            {.levelNumber = number, .timesLevelPlayed = 1, .levelStars = allStars, .isLevelObjCompleted = true});
        InGameTUT(record.listLevelTutorialsFinished, number);
    }
}

}  // namespace

void completeLevelsUpTo(PlayerData& player, EnumCusine cuisine, int level, const std::vector<int>& uiTutorialIds) {
    for (int index = 0; index <= cuisineIndex(cuisine); ++index) {
        // Earlier cuisines are filled completely, the chosen one up to the given level. With index
        // 2 and level 10, the counts are 60, 60 and 10, and the stars 180, 180 and 30.
        const int count = index == cuisineIndex(cuisine) ? level : totalLevels.at(index);
        CuisineData& record = player.CuisinData.at(index);
        record.isCuisineIntroduced = true;
        completeLevels(record, count);
        player.iCurrentStars.at(index) = allStars * count;
        finishLessons(record, uiTutorialIds);
        for (int processId = 0; processId <= lastProcessId; ++processId) {
            addIfAbsent(record.listPIdsIntroduced, processId);
        }
        record.rawItemIds = allRawItems(cuisineAt(index), player.usingNewCuisine);
    }
}

}  // namespace zestora
