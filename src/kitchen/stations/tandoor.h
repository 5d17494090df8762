#pragma once

#include "kitchen/stations/timed_station.h"

namespace zestora {

/// Cooks one dish. During the trash step it only gives its dish up.
class ckTandoor final : public TimedStation {
public:
    ckTandoor();

    using TimedStation::PlaceItemToStation;
    void PlaceItemToStation(Dish tItem, bool isSingleProcess) override;
};

}  // namespace zestora
