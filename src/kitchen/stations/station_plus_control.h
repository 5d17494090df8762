#pragma once

#include "kitchen/groups/upgradable.h"
#include "kitchen/stations/station_base.h"

namespace zestora {

/// A Southern station that is its own group, and on which nothing burns.
class ckStationPlusControl : public ckStationBase, public IUpgradable {
public:
    static void describe(formats::Fields<ckStationPlusControl>& field);
    static void expose(engine::Operations<ckStationPlusControl>& operation);

    int type = 0;     ///< the process id
    int typeNew = 0;  ///< the process id in the new Southern kitchen

    void Activate() { isActivated = true; }
    void SetValuestoStations();
    void OnTutorialStart();
    void SetCurrentUpgrade();
    void DisableifnotAvailforLevel() { SetInitValues(isActivated, defaultValue); }

protected:
    void onEnable() override;
    void start() override;

    /// Once for each dish, when it has cooked and been laid out.
    virtual void onServed() {}

private:
    void update() override;
    void OnGameForceQuit() { OnGameOver(); }
};

}  // namespace zestora
