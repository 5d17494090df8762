#pragma once

#include "engine/scene/object.h"

#include <array>

namespace zestora {
struct ckItem;
}

namespace drive::bot {

// What a player knows of the kitchen at one moment, in the same terms for all kitchens.

/// Dishes and combos go by their ids, and so do soups and momos. Real drinks get ids of their own.
constexpr int drinkItem(int drinkId) {
    return -1 - drinkId;
}

/// Adding a Coastal side counts as one more process.
constexpr int sideProcess(int side) {
    return 100 + side;
}

inline constexpr int finished = -1;

struct Food {
    int item = 0;
    int next = finished;  ///< the process that it needs next
    int side = 0;
};

/// What lies in one hand or at one place: everything that it could still become.
struct Load {
    std::vector<Food> foods;
    bool isBurnt = false;
    bool isDrinkOrCombo = false;

    bool isEmpty() const { return foods.empty() && !isBurnt; }
};

/// Something to tap.
struct Place {
    enum class Kind {
        RawPlate,
        Cooker,   ///< burns what is left on it
        Station,  ///< takes time, and burns nothing
        Pan,      ///< a station that starts once a dish's partner is on it too
        Instant,  ///< works on what the chef holds, within the tap
        RiceCooker,
        RicePot,  ///< an instant station, while it holds a portion
        Store,    ///< only gives: pots, drinks and premium items
        Slot,
        Bin,
        Table
    };

    engine::Ref<engine::Object> object;
    engine::Vec2 stand{0};
    Kind kind = Kind::Store;
    int process = 0;
    int rawId = 0;
    bool makesCombos = false;  ///< with a finished dish in hand

    bool isOpen = false;     ///< it takes taps
    bool isWorking = false;  ///< what it holds will soon be ready
    bool isReady = false;    ///< its load, its portion or its coins can be taken
    Load load;
};

/// One thing that a customer is waiting for.
struct Wish {
    const Place* table = nullptr;
    float secondsLeft = 0;
    int item = 0;
    int side = 0;
    const zestora::ckItem* dish = nullptr;           ///< the recipe, unless it is a drink or a combo
    std::array<const zestora::ckItem*, 2> halves{};  ///< of a combo
};

struct View {
    engine::Vec2 chef{0};
    std::array<Load, 2> hands;   ///< left, right
    std::size_t binnedHand = 0;  ///< which of them the bin would take
    std::vector<Place> places;
    std::vector<Wish> wishes;  ///< the most urgent first
};

}  // namespace drive::bot
