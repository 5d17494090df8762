/*
 * Plays kitchens level by level and judges the outcome. playCampaign() hands each kitchen to a
 * KitchenCampaign, on a shared playthrough or a new one. There, play() tries a level, counts it
 * and shops after a win; after a loss it forges a star for the level, or stops if the kitchen is a
 * festival. The tally and the shopping list carry over from level to level. missedFigures() then
 * compares a finished tally with the promised figures.
 */
#include "drive/campaign.h"

#include "actors/coin_counter.h"
#include "core/game/game_controller.h"
#include "core/level/data_const.h"
#include "drive/menus.h"
#include "drive/play_level.h"
#include "formats/json.h"

#include <nlohmann/json.hpp>

namespace drive {

using namespace zestora;

namespace {

constexpr int triesPerLevel = 3;
constexpr int allStars = 3;
constexpr std::array<std::string_view, 4> cuisines{"north", "south", "coastal", "indochina"};

int purse() {
    return ckGameController::playerDaya->_coins;
}

class KitchenCampaign {
public:
    KitchenCampaign(Playthrough& playthrough, const Kitchen& kitchen, const CampaignOptions& options)
        : playthrough(playthrough), menus(playthrough), kitchen(kitchen), options(options) {}

    KitchenTally play();

private:
    struct Result {
        int tries = 0;
        int stars = 0;
        int coins = 0;
        int goal = 0;  ///< for three stars
    };

    Result playUntilWon(int level);
    void count(int level, const Result& result);
    void shop(int levelsWon);
    void getPast(int level);

    Playthrough& playthrough;
    Menus menus;
    const Kitchen& kitchen;
    const CampaignOptions& options;
    std::optional<ShoppingList> shoppingList;
    KitchenTally tally{.kitchen = std::string(kitchen.name), .hasMarket = !kitchen.isFestival()};
};

KitchenCampaign::Result KitchenCampaign::playUntilWon(int level) {
    // A loss sends the festival back to its first level.
    const int mostTries = kitchen.isFestival() ? 1 : triesPerLevel;
    Result result;
    while (result.stars == 0 && result.tries < mostTries) {
        menus.startLevel(kitchen, level);
        // The list waits until the first level has started, and is then kept for the whole
        // kitchen. count() and shop() use it unchecked, which works because at least one try comes
        // before them.
        if (!shoppingList) {
            shoppingList.emplace(kitchen);
        }
        playLevel(playthrough, options.pace);
        // Only the number of tries adds up; stars, coins and goal are those of the last try. Goals
        // are indexed from 0, so the one for three stars is goal 2.
        result = {result.tries + 1, CkCoinCounter::GetStarsValue(), CkCoinCounter::LevelCoinScore,
                  static_cast<int>(CkCoinCounter::GetGoalValue(allStars - 1))};
    }
    return result;
}

void KitchenCampaign::count(int level, const Result& result) {
    const bool isPerfect = result.stars == allStars;
    tally.won += result.stars > 0 ? 1 : 0;
    tally.threeStars += isPerfect ? 1 : 0;
    // With 60 levels and 12 a day, the last day is every level above 48.
    tally.threeStarsOnLastDay += isPerfect && level > kitchen.levelCount - DataConst::levelsPerDay ? 1 : 0;
    // Taken before this level's shopping, so the final value leaves out what is bought after the
    // last level.
    tally.percentBought = shoppingList->percentBought(currentHoldings());
    fmt::print("{:<9} {:>2}  stars {}  tries {}  earned {:>6} / {:<6}  purse {:>6}  bought {:>3} %\n", kitchen.name,
               level, result.stars, result.tries, result.coins, result.goal, purse(), tally.percentBought);
    std::fflush(stdout);
}

void KitchenCampaign::shop(int levelsWon) {
    if (!menus.reachMarket(kitchen) || !options.shops) {
        return;
    }
    // Holdings and purse change with each purchase, so the list is asked anew. The first ware that
    // is too dear ends the shopping, and the coins are kept.
    for (auto next = shoppingList->next(currentHoldings(), levelsWon); next && next->price <= purse();
         next = shoppingList->next(currentHoldings(), levelsWon)) {
        menus.buy(next->ware);
    }
}

/// Gives the level one star, between two launches.
void KitchenCampaign::getPast(int level) {
    // Levels are indexed from 0 here, while the field below counts cuisines from 1: index 2 writes
    // cuisine3MaxCompletedLevel.
    formats::Json record;
    record["CuisinData"][kitchen.cuisineIndex()]["levels"][static_cast<std::size_t>(level - 1)]["levelStars"] = 1;
    record[fmt::format("cuisine{}MaxCompletedLevel", kitchen.cuisineIndex() + 1)] = level;
    playthrough.quit();
    // The record is captured by value, since the lambda outlives this function.
    playthrough.options.records.push_back([record] { return record.dump(); });
}

KitchenTally KitchenCampaign::play() {
    tally.levels = kitchen.levelCount - options.firstLevel + 1;
    for (int level = options.firstLevel; level <= kitchen.levelCount; ++level) {
        const Result result = playUntilWon(level);
        count(level, result);
        if (result.stars > 0) {
            shop(level);
        } else if (kitchen.isFestival()) {
            // The levels not reached stay in tally.levels, so they count as not won.
            break;
        } else {
            getPast(level);
        }
    }
    fmt::print("{}: won {} of {}, three stars on {} ({} on the last day), bought {} %\n", kitchen.name, tally.won,
               tally.levels, tally.threeStars, tally.threeStarsOnLastDay, tally.percentBought);
    return tally;
}

}  // namespace

// A new player's Northern kitchen needs nothing prepared.
void prepareRecord(LaunchOptions& launch, const Kitchen& kitchen, int firstLevel) {
    // The kitchen is captured by reference and read when the record is asked for, so it must live
    // until then.
    const auto add = [&launch](const Kitchen& played, int levelsWon) {
        launch.records.push_back([&played, levelsWon] { return progressRecord(played, levelsWon); });
    };
    if (kitchen.isFestival()) {
        add(kitchenNamed("north"), festivalOpensAfter);
        launch.settings.emplace_back(R"({"festival": {"endDate": "2999-12-31"}})");
        return;
    }
    // Relies on `cuisines` being in the order of cuisineIndex(): for a kitchen with index 2, north
    // and south are recorded as won.
    for (std::size_t earlier = 0; earlier < kitchen.cuisineIndex(); ++earlier) {
        add(kitchenNamed(cuisines.at(earlier)), kitchenNamed(cuisines.at(earlier)).levelCount);
    }
    if (kitchen.cuisine != EnumCusine::Northen || firstLevel > 1) {
        add(kitchen, firstLevel - 1);
    }
}

std::vector<KitchenTally> playCampaign(const LaunchOptions& launch, const CampaignOptions& options) {
    const bool isOneSave = options.kitchen.empty() && options.pace == Pace::Brisk && options.shops;
    std::vector<std::string_view> names{options.kitchen};
    if (options.kitchen.empty()) {
        names.assign(cuisines.begin(), cuisines.end());
    }

    std::vector<KitchenTally> tallies;
    std::optional<Playthrough> playthrough;
    for (const std::string_view name : names) {
        const Kitchen& kitchen = kitchenNamed(name);
        // On one save, only the first kitchen gets in here; the later ones go on with the same
        // playthrough.
        if (!playthrough || !isOneSave) {
            playthrough.emplace(launch);
            // These are appended behind the caller's records, so the rotation brings them to the
            // front: caller, a, b becomes a, b, caller.
            prepareRecord(playthrough->options, kitchen, options.firstLevel);
            // The caller's own records have the last word.
            std::ranges::rotate(playthrough->options.records,
                                playthrough->options.records.begin() + std::ssize(launch.records));
        }
        tallies.push_back(KitchenCampaign(*playthrough, kitchen, options).play());
    }
    playthrough->quit();
    return tallies;
}

std::vector<std::string> missedFigures(const KitchenTally& tally, const CampaignOptions& options) {
    std::vector<std::string> misses;
    const auto expect = [&misses](bool holds, std::string_view miss) {
        if (!holds) {
            misses.emplace_back(miss);
        }
    };
    if (!options.shops) {
        expect(!tally.hasMarket || tally.threeStarsOnLastDay * 2 < DataConst::levelsPerDay,
               "the last day is too easy without upgrades");
    } else if (options.pace == Pace::Relaxed) {
        // Whole-number arithmetic avoids rounding: of 60 levels, 54 wins are enough and 53 are
        // not.
        expect(tally.won * 10 >= tally.levels * 9, "the relaxed bot wins less than 90 % of the levels");
        expect(tally.threeStars * 2 < tally.levels, "the relaxed bot has three stars on half of the levels or more");
    } else {
        expect(tally.won == tally.levels, "the brisk bot does not win every level");
        expect(tally.threeStars * 10 >= tally.levels * 9,
               "the brisk bot has three stars on less than 90 % of the levels");
        // 67 % passes with 201, and 66 % fails with 198.
        expect(!tally.hasMarket || tally.percentBought * 3 >= 200, "less than two thirds of the upgrades are bought");
        expect(tally.percentBought < 100, "nothing is left to save for");
    }
    return misses;
}

}  // namespace drive
