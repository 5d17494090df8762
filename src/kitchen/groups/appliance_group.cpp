/*
 * Refreshes an appliance's shared working values and then its stations, both when play begins and
 * when a lesson starts. The values must come first, since the stations open by the capacity found
 * there.
 */
#include "kitchen/groups/appliance_group.h"

#include "core/game/events.h"

namespace zestora {

void ApplianceGroup::describe(formats::Fields<ApplianceGroup>& field) {
    field("processID", &ApplianceGroup::processID);
    describeLadder(field);
}

void ApplianceGroup::expose(engine::Operations<ApplianceGroup>& operation) {
    operation("Activate", &ApplianceGroup::Activate);
    operation("SetValuestoStations", &ApplianceGroup::SetValuestoStations);
}

void ApplianceGroup::onEnable() {
    listen(Events::onInGame, &ApplianceGroup::SetValuestoStations);
    listen(ckTutorialHandler::onTutorialStart, &ApplianceGroup::OnTutorialStart);
}

void ApplianceGroup::SetValuestoStations() {
    SetCurrentUpgrade();
    GetCurrentChilds();
}

void ApplianceGroup::OnTutorialStart() {
    SetCurrentUpgrade();
    // Comes after SetCurrentUpgrade, which would otherwise write the step's process time over the
    // lesson's.
    takeLessonTimes(hasLessonGrace());
    GetCurrentChilds();
}

void ApplianceGroup::DisableifnotAvailforLevel() {
    if (!isActivated) {
        defaultValue->capacity = 0;
    }
}

}  // namespace zestora
