#pragma once

#include "kitchen/stations/station_base.h"

namespace zestora {

/// A station on which cooked food burns if it is left. One tap takes finished food off and puts new food on.
class TimedStation : public ckStationBase {
public:
    static void describe(formats::Fields<TimedStation>& field);

    engine::Ref<engine::Object> panObj;  ///< shown while there is food; optional

    /// Makes the dish the station's own, without moving it or starting a timer.
    void SetItemtoChop(const Dish& dish) { item = dish; }

    void ActivatePanObj() { showPan(true); }
    void DeActivatePanObj();

protected:
    void OnGameOver() override;

    /// The tap of a station that takes a batch.
    void exchangeBatch(const Dishes& tItem);
    bool hasFinishedFood() const;
    void showPan(bool shown);

private:
    void update() override;
};

}  // namespace zestora
