/*
 * Reads a kitchen's plan from JSON and gives each of its levels a mood. The describe methods tie
 * the JSON names to the fields, and load then replaces the mood names in the plan's days by the
 * full moods from a shared file. A plan whose moods do not match the kitchen's number of levels is
 * refused, and at relies on that count.
 */
#include "levels/plan.h"

#include "engine/base/resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace levels {

namespace {

template <class Record>
Record loadPlanFile(std::string_view name) {
    return engine::loadData<Record>(fmt::format("../tools/levels/plans/{}.json", name));
}

}  // namespace

void Mood::describe(formats::Fields<Mood>& field) {
    field("name", &Mood::name);
    field("length", &Mood::length);
    field("slack", &Mood::slack);
    field("spareTime", &Mood::spareTime);
    field("goal", &Mood::goal);
    field("drinks", &Mood::drinks);
    field("combos", &Mood::combos);
    field("sides", &Mood::sides);
    field("dishes", &Mood::dishes);
    field("prefersQuickDishes", &Mood::prefersQuickDishes);
}

void Ramp::describe(formats::Fields<Ramp>& field) {
    field("first", &Ramp::first);
    field("last", &Ramp::last);
}

void Plan::Combo::describe(formats::Fields<Combo>& field) {
    field("name", &Combo::name);
    field("from", &Combo::from);
}

void Plan::PowerUp::describe(formats::Fields<PowerUp>& field) {
    field("kind", &PowerUp::kind);
    field("from", &PowerUp::from);
}

void Plan::describe(formats::Fields<Plan>& field) {
    field("seconds", &Plan::seconds);
    field("bonus", &Plan::bonus);
    field("extraGoal", &Plan::extraGoal);
    field("drinksFrom", &Plan::drinksFrom);
    field("menuOfLevel", &Plan::menuOfLevel);
    field("combos", &Plan::combos);
    field("powerUps", &Plan::powerUps);
    field("days", &Plan::days);
}

Plan Plan::load(const drive::Kitchen& kitchen) {
    const auto known = loadPlanFile<std::vector<Mood>>("moods");
    Plan plan = loadPlanFile<Plan>(kitchen.name);
    for (const std::string& day : plan.days) {
        std::istringstream words(day);
        // Words are split at white space, so a day of three names covers three levels and days may
        // differ in length.
        for (std::string word; words >> word;) {
            const auto mood = std::ranges::find(known, word, &Mood::name);
            if (mood == known.end()) {
                throw formats::Error(fmt::format("plans/{}.json: there is no mood \"{}\"", kitchen.name, word));
            }
            // The mood is copied, since the list of known moods ends with this function.
            plan.moods.push_back(*mood);
        }
    }
    // Catches a day that is missing or too long, which would shift the moods of the levels after
    // it.
    if (std::ssize(plan.moods) != kitchen.levelCount) {
        throw formats::Error(
            fmt::format("plans/{}.json: {} moods for {} levels", kitchen.name, plan.moods.size(), kitchen.levelCount));
    }
    return plan;
}

int Plan::at(const Ramp& ramp, int level) const {
    // Goes in a straight line from first at level 1 to last at the final level, and needs at least
    // two moods. Multiplying before dividing keeps the precision: from 100 to 200 over 41 levels,
    // level 11 gives 100 + 100 * 10 / 40 = 125.
    return ramp.first + (ramp.last - ramp.first) * (level - 1) / (static_cast<int>(moods.size()) - 1);
}

}  // namespace levels
