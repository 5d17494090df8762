/*
 * Keeps a record of each level played and answers questions about progress from those records: the
 * highest level reached or won, the stars earned and whether a cuisine is complete. Stars live in
 * two places, the level records and the running totals in iCurrentStars. SaveLevelData adds gains
 * to the totals, while LoadStarsFromCuisineClass rebuilds them from the records. Level records are
 * looked up and saved for the current cuisine, so that has to be chosen first.
 */
#include "core/game/game_controller.h"
#include "core/level/data_const.h"
#include "core/ports/market.h"
#include "core/ports/reports.h"

#include <algorithm>
#include <numeric>

namespace zestora {

namespace {

constexpr int lastNorthernLevel = 60;
constexpr int lastSouthernLevel = 60;
constexpr int lastCoastalLevel = 96;

// Levels are stored in the order they were added, not sorted, so the whole list is searched; if
// none qualifies the answer is 0. With level 4 won and level 5 lost without stars, iMaxLevelPlayed
// gives 5 and iMaxLevelSuccessPlayed gives 4.
int highestLevelWith(int leastStars) {
    int highest = 0;
    for (const PlayerData::Level& level : ckGameController::CuisineInfo().levels) {
        if (level.levelStars >= leastStars) {
            highest = std::max(highest, level.levelNumber);
        }
    }
    return highest;
}

int daysSince(formats::DateTime time) {
    return (engine::nowUtc() - time).days();
}

}  // namespace

// A level without a record gets one here, so a mere lookup can make the list grow. The reference
// points into that vector and may dangle after another level is added.
PlayerData::Level& ckGameController::GetLevelData(int levelNumber) {
    auto& levels = CuisineInfo().levels;
    const auto found = std::ranges::find(levels, levelNumber, &PlayerData::Level::levelNumber);
    return found != levels.end() ? *found : levels.emplace_back(PlayerData::Level{.levelNumber = levelNumber});
}

void ckGameController::SaveLevelData(PlayerData::Level lvl) {
    PlayerData::CuisineData& cuisine = CuisineInfo();
    const auto stored = std::ranges::find(cuisine.levels, lvl.levelNumber, &PlayerData::Level::levelNumber);
    if (stored != cuisine.levels.end()) {
        // The gain has to be worked out before the stored stars are overwritten: 3 stars on a
        // level that had 1 add 2 to the total.
        AddTotalStars(lvl.levelStars - stored->levelStars);
        stored->levelStars = lvl.levelStars;
        stored->isLevelObjCompleted = lvl.isLevelObjCompleted;
    } else {
        cuisine.levels.push_back(lvl);
    }
    // This is the highest level number, not a count of plays, so replaying an earlier level leaves
    // it alone.
    cuisine.totalLevelPlayed = std::max(cuisine.totalLevelPlayed, lvl.levelNumber);

    // Also for a level played before: winning one that was lost changes what the market recommends and teaches.
    ports::market().SetCuisineMarket();
}

void ckGameController::AddTotalStars(int iNewStars) {
    if (iNewStars <= 0) {
        return;
    }
    std::vector<int>& stars = playerDaya->iCurrentStars;
    const auto index = static_cast<std::size_t>(cuisineIndex(currentGameCusine));
    // The list never shrinks here, and new places start at zero: cuisine index 2 on an empty list
    // gives three entries.
    stars.resize(std::max(stars.size(), index + 1));
    stars[index] += iNewStars;
}

int ckGameController::getTotalStars() {
    return std::accumulate(playerDaya->iCurrentStars.begin(), playerDaya->iCurrentStars.end(), 0);
}

int ckGameController::GetStarsforCuisine(int index) {
    int stars = 0;
    for (const PlayerData::Level& level : playerDaya->CuisinData.at(index).levels) {
        stars += level.levelStars;
    }
    return stars;
}

int ckGameController::GetStarsforCurrentCuisine() {
    return GetStarsforCuisine(currentCuisineIndex);
}

void ckGameController::LoadStarsFromCuisineClass() {
    std::vector<int>& stars = playerDaya->iCurrentStars;
    stars.resize(std::max(stars.size(), playerDaya->CuisinData.size()));
    for (int index = 0; index < std::ssize(playerDaya->CuisinData); ++index) {
        stars[index] = GetStarsforCuisine(index);
    }
}

int ckGameController::iMaxLevelPlayed() {
    return highestLevelWith(0);
}

int ckGameController::iMaxLevelSuccessPlayed() {
    return highestLevelWith(1);
}

// Both numbers count from 1, so a level that divides evenly is the last of its day. With four
// levels a day, level 8 is day 2, level 4, and level 9 is day 3, level 1.
ckGameController::DayAndLevel ckGameController::GetDaynLevelInfo(int totalLevelNum) {
    const int wholeDays = totalLevelNum / DataConst::levelsPerDay;
    const int rest = totalLevelNum % DataConst::levelsPerDay;
    return rest == 0 ? DayAndLevel{wholeDays, DataConst::levelsPerDay} : DayAndLevel{wholeDays + 1, rest};
}

std::string ckGameController::GetCuisineName() {
    switch (currentGameCusine) {
    case EnumCusine::Northen: return "NORTHERN DELIGHT";
    case EnumCusine::Southern: return "SOUTHERN DELIGHT";
    case EnumCusine::Coastal: return "COASTAL DELIGHT";
    case EnumCusine::IndoChiense: return "INDOCHINESE DELIGHT";
    default: return {};
    }
}

int ckGameController::daysSinceGameInstalled() {
    return daysSince(playerDaya->gameInstalledAtTime);
}

int ckGameController::daysSinceCuisineTwoUnlocked() {
    return daysSince(playerDaya->cuisineTwoUnlockedAtTime);
}

int ckGameController::daysSinceCuisineThreeUnlocked() {
    return daysSince(playerDaya->cuisineThreeUnlockedAtTime);
}

void ckGameController::reportAnalyticsForCuisineComplete() {
    const auto reportIfCompleted = [](EnumCusine cuisine, int lastLevel, int daysSinceUnlock) {
        // Completion means that the highest level won is the cuisine's last one; earlier levels
        // without stars don't hold it back. Nothing is remembered, so every call in that situation
        // sends a report.
        if (currentGameCusine == cuisine && iMaxLevelSuccessPlayed() == lastLevel) {
            ports::reports().reportCuisineComplete(
                {cuisine, daysSinceGameInstalled(), daysSinceUnlock, getTotalStars()});
        }
    };
    reportIfCompleted(EnumCusine::Northen, lastNorthernLevel, daysSinceGameInstalled());
    reportIfCompleted(EnumCusine::Southern, lastSouthernLevel, daysSinceCuisineTwoUnlocked());
    reportIfCompleted(EnumCusine::Coastal, lastCoastalLevel, daysSinceCuisineThreeUnlocked());
}

void ckGameController::reportFirstLaunch() {
    if (playerDaya) {
        ports::reports().reportFirstLaunch(playerDaya->gameInstalledAtTime.format("yyyy-MM-dd"));
    }
}

}  // namespace zestora
