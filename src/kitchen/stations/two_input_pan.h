#pragma once

#include "kitchen/stations/station_plus_control.h"

namespace zestora {

/// Cooks a dependent dish together with its partner. Whichever comes first waits on the pan and cannot be taken back;
/// only the dependent dish comes off.
class TwoInputPan : public ckStationPlusControl {
public:
    TwoInputPan();

    /// The tap. An input that does not go with the waiting one stays in the hand.
    void PlaceItemToProcessor(Dishes tItems);
    void PlaceItemToProcessor(ckFoodItem& tItem) { PlaceItemToProcessor(Dishes{tItem}); }

    /// False while finished food lies on the pan.
    bool canAcceptItemInStation() const;
    bool itemInsideIsOnlyDependent() const;

private:
    void ItemPhase(ckFoodItem::iStates phase) override;
    void onServed() override;
    bool ReplaceItemsWithHandsMultiple(const Dishes& tItem) override;
    bool goesWithWaitingFood(const Dishes& offered) const;
    void addInputs(const Dishes& inputs);
    void AssignCombinationToStation();
};

class ckDosa final : public TwoInputPan {};
class ckAppam final : public TwoInputPan {};

}  // namespace zestora
