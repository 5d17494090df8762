#pragma once

#include "drive/kitchens.h"

#include <array>
#include <optional>
#include <vector>

namespace drive::rules {

enum class Kind {
    Tandoor,
    Fryer,
    Tawa,
    Kadhai,
    Idli,
    Soup,
    Momo,
    Dosa,
    Appam,
    Chopper,
    SpiceMixer,
    Dipping,
    RiceCooker,
    Mixing,
    Sauce,
    Chutney,
    Drink,
    Warming,
    Unknown
};

/// Turns raw food into cooked food, and refuses what is cooked already.
bool cooks(Kind kind);
bool isPan(Kind kind);
/// Its result is picked up from a pot beside it.
bool fillsPots(Kind kind);
/// A dish that is picked up here joins its other half in the hand.
bool joinsCombos(Kind kind);

struct Appliance {
    int id;
    Kind kind;
    std::size_t steps;  ///< of its ladder, step 0 included; 0 where that is free
    bool hasCard = true;
    std::string_view name = {};  ///< of its object, where a lesson asks for it
};

/// A dish that the code names. What is left empty is free.
struct FixedDish {
    std::optional<int> slot = {};
    std::optional<int> id = {};
    std::string_view name = {};
    std::optional<int> raw = {};
    std::vector<int> chain = {};
    std::optional<int> lessonLevel = {};
};

/// What the game's code takes for granted about one kitchen, and where that kitchen's files are.
struct Facts {
    std::string_view layout;  ///< the end of its template's name
    std::string_view levelFolder;
    std::string_view tuningTable;
    /// Where the prices and recommendations stand in data/config, as "file#pointer". The festival has none.
    std::string_view rawPrices = {};
    std::string_view cardPrices = {};
    std::string_view decorPrices = {};
    std::string_view recommendations = {};
    /// How many entries the recommendations have, and the levels of the first and the last.
    std::size_t recommendationCount = 0;
    std::array<int, 2> recommendedLevels = {};
    /// Step 0's `levelAvailableOn` of each piece of decor, which nothing overwrites.
    std::array<int, 4> decorOpening = {};

    std::vector<Appliance> appliances;  ///< those with cards in the market's order
    std::vector<int> raws;              ///< in the order of their prices
    std::vector<int> rawsWithoutPlate = {};
    int plainDrinks = 1;  ///< their ids count from 0
    std::optional<int> premiumDrink = {};
    std::string_view feature = "Plants";  ///< the fourth piece of decor
    int tableId = 11;                     ///< what lessons call the first table
    std::vector<FixedDish> dishes = {};

    std::string layoutTemplate() const;
    std::string layoutFile() const;
    Kind kindOf(int processId) const;
    /// The first of its kind; null when the kitchen has none.
    const Appliance* find(Kind kind) const;
};

const Facts& factsOf(const Kitchen& kitchen);

}  // namespace drive::rules
