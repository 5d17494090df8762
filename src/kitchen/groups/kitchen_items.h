#pragma once

#include "kitchen/groups/appliance_group.h"

namespace zestora {

/// The group of an appliance that cooks. Stations under it take its process id.
class ckKitchenItems : public ApplianceGroup {
public:
    void SetCurrentUpgrade() override;
};

/// A group whose stations stand in a row of the kitchen's spaces.
class StationRowGroup : public ckKitchenItems {
protected:
    void GetCurrentChilds() override;
    virtual std::vector<engine::Ref<engine::Object>> spaces() const = 0;
};

class ckTandoorStation final : public StationRowGroup {
public:
    static inline engine::Ref<ckTandoorStation> scriptTandoor;

private:
    void onCreate() override { scriptTandoor = this; }
    std::vector<engine::Ref<engine::Object>> spaces() const override;
    bool hasLessonGrace() const override { return true; }
};

class ckTawaStation final : public StationRowGroup {
public:
    static inline engine::Ref<ckTawaStation> scriptTawa;

private:
    void onCreate() override { scriptTawa = this; }
    std::vector<engine::Ref<engine::Object>> spaces() const override;
    bool hasLessonGrace() const override { return true; }
};

/// Fryers and kadhais.
class ckFryingStation final : public StationRowGroup {
    std::vector<engine::Ref<engine::Object>> spaces() const override;
};

/// A group that shares its object with its one station, which is open once introduced, whatever the capacity.
class SingleStationGroup : public ckKitchenItems {
protected:
    void GetCurrentChilds() override;
};

class ckSoupStation final : public SingleStationGroup {};
class ckMomoStation final : public SingleStationGroup {};

/// Opens the warming slots from level `iActiveLvl` on.
class ckWarmingStation final : public ckKitchenItems {
public:
    void SetValuestoStations() override;
    void OnTutorialStart() override {}

private:
    void start() override {}
};

}  // namespace zestora
