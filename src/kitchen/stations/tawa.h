#pragma once

#include "kitchen/stations/timed_station.h"

namespace zestora {

/// A griddle for a batch.
class ckTawa final : public TimedStation {
public:
    ckTawa();

    using TimedStation::PlaceItemToStation;
    void PlaceItemToStation(Dishes tItem) override { exchangeBatch(tItem); }
};

}  // namespace zestora
