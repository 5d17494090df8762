#pragma once

#include "kitchen/dishes.h"

namespace zestora {

class PlayerController;
class ckContainer;
class ckWarming;

/// The chef's visit to a warming slot. The slot itself takes, returns and combines; but when both hands and the slot
/// are full, she exchanges one hand's load for the slot's. A burnt dish or a premium item is never given up.
class WarmingExchange {
public:
    WarmingExchange(PlayerController& chef, ckWarming& slot);

    void run();

private:
    void chooseHand();
    bool CheckBothFood() const;
    bool CheckOneHandFood();
    /// Moves the choice off a premium item; false when neither hand may be exchanged.
    bool protectItems();
    void exchange(ckFoodItem& parked);
    void takeBack(const ckFoodItem& parked, engine::Object& hand);

    engine::Object& plate(bool left) const;

    PlayerController& chef;
    ckContainer& hands;
    ckWarming& slot;
};

}  // namespace zestora
