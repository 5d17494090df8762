#pragma once

#include "core/records/market_card.h"
#include "drive/kitchens.h"

#include <map>
#include <optional>

namespace drive {

/// Something that the market upgrades.
struct Ware {
    zestora::UpgradeCardType kind = zestora::UpgradeCardType::FoodUpgrade;
    int id = 0;

    // The check reads the literal 0 of the comparison it writes itself as a null pointer.
    auto operator<=>(const Ware&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// The step that each ware has reached.
using Holdings = std::map<Ware, int>;

/// The player's, in the open kitchen.
Holdings currentHoldings();

/// How the bot spends: of what the market recommends and has on sale, always the cheapest step next.
class ShoppingList {
public:
    struct Purchase {
        Ware ware;
        int price = 0;
    };

    /// The kitchen must be open. The festival's list is empty.
    explicit ShoppingList(const Kitchen& kitchen);

    /// What to buy, or to save for, once that many levels are won.
    std::optional<Purchase> next(const Holdings& holdings, int levelsWon) const;

    /// Of all the kitchen's upgrades, by price.
    int percentBought(const Holdings& holdings) const;

private:
    struct Ladder {
        int firstLevel = 0;  ///< on sale once this level is won
        std::vector<int> prices;
    };
    struct Advice {
        int firstLevel = 0;
        Ware ware;
        int step = 0;
    };

    void addLadders(const Kitchen& kitchen);
    void addAdvice(const Kitchen& kitchen);

    std::map<Ware, Ladder> ladders;
    std::vector<Advice> advice;
};

}  // namespace drive
