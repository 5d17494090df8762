#pragma once

#include "engine/scene/component.h"
#include "kitchen/groups/upgradable.h"

namespace zestora {

/// Hands an appliance's values to its stations whenever a level or a lesson starts.
class ApplianceGroup : public engine::Component, public IUpgradable {
public:
    static void describe(formats::Fields<ApplianceGroup>& field);
    static void expose(engine::Operations<ApplianceGroup>& operation);

    int processID = 0;

    virtual void Activate() { isActivated = true; }
    virtual void SetValuestoStations();
    virtual void OnTutorialStart();

    /// Takes the player's step; an appliance that has not been introduced gets no capacity.
    virtual void SetCurrentUpgrade() = 0;
    virtual void DisableifnotAvailforLevel();

protected:
    void onEnable() override;
    void start() override { takeRemoteValues(processID); }

    /// Opens as many stations or pots as the capacity allows, and locks the rest.
    virtual void GetCurrentChilds() {}
    virtual bool hasLessonGrace() const { return false; }
};

}  // namespace zestora
