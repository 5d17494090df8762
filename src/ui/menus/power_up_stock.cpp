/*
 * Ties power-up definitions to the stock counters in the player's data, and reads or changes those
 * counters. Both count and add reach a counter through stackOf, so a type without one reads as 0
 * and ignores additions.
 */
#include "ui/menus/power_up_stock.h"

#include "core/game/game_controller.h"

#include <array>

namespace zestora::powerUpStock {
namespace {

using enum PowerUpType;

// Indexed by definition id, so the order matters: ids 3, 4, 8 and 9 give PremiumItem, and an id
// outside 0 to 9 makes typeOf return NoPowerup.
constexpr std::array typeByDefinitionId{FastTamsi, GuaranteddTip, CookingBoost, PremiumItem, PremiumItem,
                                        NoBurn,    DoubleTip,     HeadStart,    PremiumItem, PremiumItem};

int* stackOf(PowerUpType type) {
    PlayerData& player = *ckGameController::playerDaya;
    switch (type) {
    case NoBurn: return &player.noBurningIndex;
    case HeadStart: return &player.headStartIndex;
    case GuaranteddTip: return &player.guaranteedTipIndex;
    case CookingBoost: return &player.cookingBoostIndex;
    case PremiumItem: return &player.premiumItemIndex;
    case DoubleTip: return &player.doubleTipIndex;
    case FastTamsi: return &player.fastTamsiIndex;
    default: return nullptr;
    }
}

}  // namespace

PowerUpType typeOf(int definitionId) {
    const bool isKnown = definitionId >= 0 && definitionId < std::ssize(typeByDefinitionId);
    return isKnown ? typeByDefinitionId.at(definitionId) : NoPowerup;
}

int count(PowerUpType type) {
    const int* stack = stackOf(type);
    return stack != nullptr ? *stack : 0;
}

void add(PowerUpType type, int amount) {
    if (int* stack = stackOf(type)) {
        *stack = std::max(*stack + amount, 0);
    }
}

}  // namespace zestora::powerUpStock
