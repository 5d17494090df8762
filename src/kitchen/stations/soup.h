#pragma once

#include "kitchen/stations/station_base.h"

namespace engine {
class Skeleton;
}

namespace zestora {

/// A pot that cooks one dish without burning. What comes out of it is a drink, and never joins a combo.
class ckSoup final : public ckStationBase {
public:
    static void describe(formats::Fields<ckSoup>& field);

    ckSoup();

    engine::Ref<engine::Skeleton> animObject;
    int drinkID = 0;

    using ckStationBase::PlaceItemToStation;
    void PlaceItemToStation(Dish tItem, bool isNoBurn) override;
    void PickupFromStation(const Dish& thisItem);

private:
    void start() override;
    void update() override;
    void OnGameOver() override;
    void turnIntoDrink(ckFoodItem& soup) const;
};

}  // namespace zestora
