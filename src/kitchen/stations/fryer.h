#pragma once

#include "kitchen/stations/timed_station.h"

namespace zestora {

/// Fries one dish in its pan; in the new Southern kitchen it also steams idli.
class ckFryer final : public TimedStation {
public:
    ckFryer();

    using TimedStation::PlaceItemToStation;
    void PlaceItemToStation(Dish tItem, bool isSingleProcess) override;
};

}  // namespace zestora
