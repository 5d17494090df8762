#pragma once

#include "kitchen/stations/station_base.h"

namespace zestora {

/// A slot on which one load is parked to free a hand. Nothing cooks or burns here. A drink, a soup or a combo lies on
/// it as its proxy dish, and a raw family as one raw dish.
class ckWarming final : public ckStationBase {
public:
    static void describe(formats::Fields<ckWarming>& field);

    engine::Ref<engine::Object> plate;  ///< shown while the slot is taken

    /// Puts the dish down, or else picks the parked one up or makes a combo of it.
    using ckStationBase::PlaceItemToStation;
    void PlaceItemToStation(Dish tItem, bool isSingleProcess) override;

    /// The same for the first of the dishes that has its chutney exactly if its recipe asks for it.
    void PlaceItemToStation(Dishes tItem, bool isSingleProcess) override;

    /// The parked dish and a held one make a combo that somebody ordered.
    bool CheckIFCombo() const;

private:
    void OnGameOver() override;
    void park(ckFoodItem& dish);
    bool pickUp();
};

}  // namespace zestora
