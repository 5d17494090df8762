#pragma once

#include "kitchen/stations/station_plus_control.h"

namespace zestora {

/// Steams one dish under a lid.
class ckIdli final : public ckStationPlusControl {
public:
    ckIdli();

    using ckStationPlusControl::PlaceItemToStation;
    void PlaceItemToStation(Dish tItem, bool isNoBurn) override;
};

}  // namespace zestora
