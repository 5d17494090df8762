#pragma once

#include "core/records/power_up_kind.h"
#include "drive/kitchens.h"

namespace levels {

/// The character of a level: a word in a plan's days, explained in plans/moods.json.
struct Mood {
    std::string name;
    float length = 1;     ///< against the plan's usual length at that point
    float slack = 1;      ///< the time between arrivals, against the time that the bot needs for a customer
    float spareTime = 0;  ///< the share of the bot's time that the clock allows on top
    float goal = 1;       ///< the share of the bot's coins that earns three stars
    float drinks = 0;     ///< the share of customers who want a drink, a soup or momos
    float combos = 0;     ///< the share of dish orders that are combos
    float sides = 0;      ///< the share of single Coastal dishes that come with a side
    int dishes = 0;       ///< how many different ones are ordered, at most
    bool prefersQuickDishes = false;

    static void describe(formats::Fields<Mood>& field);
};

/// A figure that grows evenly from a kitchen's first level to its last.
struct Ramp {
    int first = 0;
    int last = 0;

    static void describe(formats::Fields<Ramp>& field);
};

/// What is written by hand about one kitchen's levels. When its dishes arrive is in its catalogue.
struct Plan {
    struct Combo {
        std::string name;
        int from = 1;

        static void describe(formats::Fields<Combo>& field);
    };
    struct PowerUp {
        zestora::EnumPowerUps kind = zestora::EnumPowerUps::None;
        int from = 1;

        static void describe(formats::Fields<PowerUp>& field);
    };

    /// Throws for an unknown mood, and unless there is exactly one for each level.
    static Plan load(const drive::Kitchen& kitchen);
    static void describe(formats::Fields<Plan>& field);

    const Mood& moodOf(int level) const { return moods.at(static_cast<std::size_t>(level - 1)); }
    int at(const Ramp& ramp, int level) const;

    Ramp seconds;
    Ramp bonus;           ///< for three stars
    float extraGoal = 0;  ///< added to every mood's goal
    int drinksFrom = 0;   ///< 0 for a kitchen without a drink station
    int menuOfLevel = 0;  ///< when set, every level has the dishes of that one, and none teaches anything
    std::vector<Combo> combos;
    std::vector<PowerUp> powerUps;
    std::vector<std::string> days;  ///< a mood for each level, between spaces

private:
    std::vector<Mood> moods;
};

}  // namespace levels
