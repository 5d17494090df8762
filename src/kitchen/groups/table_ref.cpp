/*
 * Shows as many of the kitchen's customer seats as the current upgrade step allows, counting from
 * the first seat.
 */
#include "kitchen/groups/table_ref.h"

#include "core/kitchen_scene/kitchen_controller.h"
#include "engine/engine.h"

namespace zestora {

ENGINE_COMPONENT(ckTableRef);

void ckTableRef::describe(formats::Fields<ckTableRef>& field) {
    field("tableRef", &ckTableRef::tableRef);
    field("processID", &ckTableRef::processID);
    describeLadder(field);
}

void ckTableRef::expose(engine::Operations<ckTableRef>& operation) {
    operation("Activate", &ckTableRef::Activate);
}

void ckTableRef::DisableifnotAvailforLevel() {
    if (!isActivated) {
        defaultValue->capacity = 0;
    }
}

void ckTableRef::SetValuestoStations() {
    // Without a ladder there is no step to read, so the seats and the capacity stay as they are.
    if (upgrades.empty()) {
        return;
    }
    defaultValue->capacity = currentStep(processID).capacity;
    int place = 0;
    for (const auto& seat : ckKitchenControllerBase::instance->customerSeatsSpace) {
        // A capacity of 3 shows places 0 to 2 and hides the others.
        seat->setActive(place++ < defaultValue->capacity);
    }
}

}  // namespace zestora
