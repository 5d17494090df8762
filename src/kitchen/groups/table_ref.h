#pragma once

#include "engine/scene/component.h"
#include "kitchen/groups/upgradable.h"

namespace zestora {

/// The group of the customers' seats.
class ckTableRef final : public engine::Component, public IUpgradable {
public:
    static void describe(formats::Fields<ckTableRef>& field);
    static void expose(engine::Operations<ckTableRef>& operation);

    static inline engine::Ref<ckTableRef> instance;

    std::vector<engine::Ref<engine::Object>> tableRef;  ///< the seats
    int processID = 0;

    static std::vector<engine::Ref<engine::Object>> getTableRef() { return instance->tableRef; }

    void Activate() { isActivated = true; }
    void DisableifnotAvailforLevel();

    /// Shows as many seats as the player's step allows.
    void SetValuestoStations();

private:
    void onCreate() override { instance = this; }
};

}  // namespace zestora
