#pragma once

#include "kitchen/dishes.h"
#include "kitchen/station_sound.h"

namespace zestora {

/// Adds a side to a cooked Coastal dish or a combo in the chef's hand.
class ckSaladAndRiceStation final : public engine::Component {
public:
    static void describe(formats::Fields<ckSaladAndRiceStation>& field);

    int processID = ckFoodItem::finished;  ///< any finished dish can take a side
    int stationId = CoastalSide::Salad;
    engine::Ref<engine::Object> vfxEffect;

    void activateVfx();

    /// There is one with a side, and none that could still take one.
    static bool alreadyHasAddon(const Dishes& item);
    static bool alreadyHasAddon(const Combos& item);

    /// Only the first without a side is tried.
    void SetItemForAddon(const Dishes& item);
    void SetItemForAddon(const Combos& item);

private:
    void start() override { sound.attach(object()); }

    StationSound sound;
};

}  // namespace zestora
