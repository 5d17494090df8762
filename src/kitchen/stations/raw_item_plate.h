#pragma once

#include "kitchen/dishes.h"
#include "kitchen/station_sound.h"

namespace zestora {

/// The place of one raw ingredient. It never runs out.
class ckRawItemPlate final : public engine::Component {
public:
    engine::Ref<ckFoodItem> itemContains;

    engine::Ref<ckFoodItem> FoodItem() const { return itemContains; }

    /// The same, with the sound of a pick.
    engine::Ref<ckFoodItem> getItem();

    /// Takes taps when an ingredient lies here, except in a lesson.
    void CheckItemOnPlate();

private:
    void onEnable() override;
    void start() override;
    void HandleOnLevelDataLoaded();
    void AssignItem();
    void OnCustomerAppear();

    StationSound sound;
};

}  // namespace zestora
