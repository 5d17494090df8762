#pragma once

#include "kitchen/stations/timed_station.h"

namespace zestora {

/// A deep pan or a wok, for a batch.
class ckKadhai final : public TimedStation {
public:
    ckKadhai();

    using TimedStation::PlaceItemToStation;
    void PlaceItemToStation(Dishes tItem) override { exchangeBatch(tItem); }
};

}  // namespace zestora
