/*
 * Composes a kitchen's levels in order, each balanced by what the bot achieves in rehearsal. For
 * each level, compose() measures the bot's speed in a trial, drafts a level from it and rehearses
 * that until the bot serves everybody within the longest clock. writeAll() saves the result, adds
 * the earnings to the purse and shops. The purse and holdings carry over, so every level is tuned
 * to the upgrades bought before it, and levels cannot be composed out of order.
 */
#include "levels/writer.h"

#include "core/game/game_controller.h"
#include "core/level/data_const.h"
#include "engine/base/resources.h"
#include "formats/files.h"
#include "levels/guest_list.h"
#include "levels/level_file.h"
#include "levels/rehearsal.h"

#include <algorithm>
#include <cmath>

namespace levels {

using zestora::EnumPowerUps;
using zestora::Level;

namespace {

/// The goals for one, two and three stars, against the third.
constexpr std::array goalShares{0.35f, 0.7f, 1.0f};

// Both limits are multiples of clockStep, so rounding up never pushes a clock that fits past the
// longest one.
constexpr int shortestClock = 60;
constexpr int longestClock = 240;
constexpr int clockStep = 5;
constexpr int lastServiceSeconds = 25;  ///< the least that the clock leaves after the last arrival
constexpr int quickestWave = 3;
constexpr int fewestCustomers = 4;
constexpr int trialCustomers = 10;

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

/// Down to a figure that looks chosen: 437 to 435, 2,876 to 2,850.
int tidy(float amount) {
    // The step is 5 below 1,000, 50 from there and 500 from 10,000. Amounts under 5 become 0.
    int step = 5;
    while (amount >= static_cast<float>(step) * 200) {
        step *= 10;
    }
    return static_cast<int>(amount) / step * step;
}

// The longest of three needs, rounded up to a whole step. With 12 customers every 8 s the last
// arrives at 88 s and needs 113; if the bot took 97 s, the clock is 115.
int clockFor(const Level& level, float seconds) {
    const int lastArrival = (level.totalNumberOfCustomersToServe - 1) * level.waveSpeed;
    const int needed = std::max({rounded(seconds), lastArrival + lastServiceSeconds, shortestClock});
    return (needed + clockStep - 1) / clockStep * clockStep;
}

// Each goal is tidied by its own size: 1,234 coins give 430, 860 and 1,200.
void setGoals(Level& level, float threeStars) {
    for (std::size_t star = 0; star < goalShares.size(); ++star) {
        level.coinsRequiredForStars.at(star) = tidy(threeStars * goalShares.at(star));
    }
}

class KitchenWriter {
public:
    explicit KitchenWriter(const drive::Kitchen& kitchen);

    void writeAll(const std::string& folder);

private:
    Level draft(int number, int customers, int wave) const;
    void offerPowerUps(Level& level) const;
    Rehearsal::Outcome rehearse(const Level& level) const;
    std::pair<Level, Rehearsal::Outcome> compose(int number) const;
    void shop(int levelsWon);

    // Held by reference, so the caller's kitchen must outlive the writer.
    const drive::Kitchen& kitchen;
    Plan plan;
    std::vector<MenuItem> menu;
    std::optional<drive::ShoppingList> shoppingList;
    std::string filePrefix;
    std::string shippedFolder;

    drive::Holdings holdings;
    int purse = 0;
};

KitchenWriter::KitchenWriter(const drive::Kitchen& kitchen) : kitchen(kitchen) {
    // Stays open until the constructor returns and must be gone by then, because rehearse() builds
    // its own and only one can exist.
    const Rehearsal openKitchen(kitchen, 0, {});
    plan = Plan::load(kitchen);
    menu = readMenu(kitchen, plan);
    shoppingList.emplace(kitchen);
    filePrefix = zestora::DataConst::LoadLevel();
    shippedFolder = engine::dataPath("");
    purse = zestora::ckGameController::playerDaya->_coins;
}

/// Without its clock and its goals.
Level KitchenWriter::draft(int number, int customers, int wave) const {
    // compose() replaces the clock and the star goals once a rehearsal has been measured.
    Level level{.levelNumber = number,
                .totalNumberOfCustomersToServe = customers,
                .timeForLevel = longestClock,
                .coinsRequiredForStars = {1, 2, 3},
                .levelBojectiveBonusAmount = tidy(static_cast<float>(plan.at(plan.bonus, number))),
                .waveSpeed = wave,
                .isNewXML = true,
                .currentLevelItemNeeded = drawGuestList(kitchen, menu, plan.moodOf(number), number, customers)};
    for (const MenuItem& item : menu) {
        if (item.from == number && item.hasLesson) {
            level.foodItemUnlocksID = item.line.itemID;
        }
    }
    offerPowerUps(level);
    return level;
}

/// They take turns, and each leads the offers of its first level.
void KitchenWriter::offerPowerUps(Level& level) const {
    std::vector<Plan::PowerUp> known = plan.powerUps;
    std::erase_if(known, [&level](const Plan::PowerUp& each) { return each.from > level.levelNumber; });
    if (known.empty()) {
        return;
    }
    // Counts on the plan listing power-ups by rising first level. With three from levels 2, 5 and
    // 9, level 9 gives turn 2, so the newest leads; level 10 gives 3, which wraps round to the
    // first.
    const int turn = level.levelNumber - known.back().from + static_cast<int>(known.size()) - 1;
    std::ranges::rotate(known, known.begin() + turn % std::ssize(known));
    known.resize(kitchen.isFestival() ? 1 : known.size());
    // Cuts a longer list to three and fills a shorter one with None, so the three reads below are
    // in range.
    known.resize(3);
    level.powerUp = known[0].kind;
    level.powerUp2 = known[1].kind;
    level.powerUp3 = known[2].kind;
    level.isOfferedfromStart = true;
}

// All earlier levels count as won. Each call needs a fresh rehearsal, since one can play only
// once.
Rehearsal::Outcome KitchenWriter::rehearse(const Level& level) const {
    return Rehearsal(kitchen, level.levelNumber - 1, holdings).play(level);
}

/// A trial with a queue at the door shows how fast this kitchen can serve this menu; the mood sets the pace from that.
/// The level is then eased until the bot serves everybody in time.
std::pair<Level, Rehearsal::Outcome> KitchenWriter::compose(int number) const {
    const Mood& mood = plan.moodOf(number);
    const Rehearsal::Outcome trial = rehearse(draft(number, trialCustomers, quickestWave));
    const float secondsEach = trial.seconds / static_cast<float>(std::max(trial.served, 1));
    // If 10 customers take 60 s, each needs 6 s; a slack of 1.5 makes the wave 9, and 90 s then
    // hold 10 customers. With a slack below 1 the bot's 6 s set the number instead, as it cannot
    // serve faster than that.
    int wave = std::max(rounded(secondsEach * mood.slack), quickestWave);
    const float seconds = static_cast<float>(plan.at(plan.seconds, number)) * mood.length;
    int customers = std::max(rounded(seconds / std::max(secondsEach, static_cast<float>(wave))), fewestCustomers);

    // Too long a clock costs a customer; otherwise, anyone left unserved slows the wave. This
    // ends, because slower waves push the last arrival later until the clock is too long, and the
    // customers then run down to the minimum.
    while (customers >= fewestCustomers) {
        Level level = draft(number, customers, wave);
        const Rehearsal::Outcome outcome = rehearse(level);
        level.timeForLevel = clockFor(level, outcome.seconds * (1 + mood.spareTime));
        if (level.timeForLevel > longestClock) {
            --customers;
        } else if (outcome.served < customers) {
            ++wave;
        } else {
            setGoals(level, static_cast<float>(outcome.coins) * (mood.goal + plan.extraGoal));
            return {level, outcome};
        }
    }
    throw drive::StepError(fmt::format("the bot cannot serve everybody in {} level {}", kitchen.name, number));
}

void KitchenWriter::shop(int levelsWon) {
    // Stops at the first ware that is too dear, even if a cheaper one comes later, and saves the
    // coins for it. The list is asked again after each purchase because the holdings have changed.
    for (auto next = shoppingList->next(holdings, levelsWon); next && next->price <= purse;
         next = shoppingList->next(holdings, levelsWon)) {
        purse -= next->price;
        ++holdings[next->ware];
    }
}

void KitchenWriter::writeAll(const std::string& folder) {
    for (int number = 1; number <= kitchen.levelCount; ++number) {
        const auto [level, outcome] = compose(number);
        formats::replaceFile(fmt::format("{}/{}{}.xml", folder.empty() ? shippedFolder : folder, filePrefix, number),
                             levelFileText(level));
        // Only the accepted rehearsal earns coins; trials and rejected drafts do not. Shopping
        // comes after this, so purchases first help in the next level.
        purse += outcome.coins + level.levelBojectiveBonusAmount;
        shop(number);
        fmt::print(
            "{:<9} {:>2} {:<10} served {:>2}/{:<2} every {:>2} s  took {:>3.0f}/{:<3} s  earned {:>6}  purse {:>6}  "
            "bought {:>3} %\n",
            kitchen.name, number, plan.moodOf(number).name, outcome.served, level.totalNumberOfCustomersToServe,
            level.waveSpeed, outcome.seconds, level.timeForLevel, outcome.coins, purse,
            shoppingList->percentBought(holdings));
        // Shows each row at once, even through a pipe, while the next level is still being
        // rehearsed.
        std::fflush(stdout);
    }
}

}  // namespace

void writeKitchen(const drive::Kitchen& kitchen, const std::string& folder) {
    KitchenWriter(kitchen).writeAll(folder);
}

}  // namespace levels
