/*
 * Cooks without burning and lays the finished dish out at a fixed place, telling subclasses
 * through onServed. The process id is chosen at start, and the upgrade step found by it is taken
 * again when play or a tutorial begins.
 */
#include "kitchen/stations/station_plus_control.h"

#include "core/game/events.h"
#include "core/level/data_const.h"

namespace zestora {

namespace {

constexpr engine::Vec3 servingPlace{0, -0.23f, -0.5f};

}  // namespace

void ckStationPlusControl::describe(formats::Fields<ckStationPlusControl>& field) {
    field.base<ckStationBase>();
    field("type", &ckStationPlusControl::type);
    field("typeNew", &ckStationPlusControl::typeNew);
    describeLadder(field);
}

void ckStationPlusControl::expose(engine::Operations<ckStationPlusControl>& operation) {
    operation("Activate", &ckStationPlusControl::Activate);
    operation("SetValuestoStations", &ckStationPlusControl::SetValuestoStations);
}

void ckStationPlusControl::onEnable() {
    ckStationBase::onEnable();
    listen(Events::onGameForceQuit, &ckStationPlusControl::OnGameForceQuit);
    listen(Events::onInGame, &ckStationPlusControl::SetValuestoStations);
    listen(ckTutorialHandler::onTutorialStart, &ckStationPlusControl::OnTutorialStart);
}

void ckStationPlusControl::start() {
    ckStationBase::start();
    // Must be set before takeRemoteValues, which looks up by it, as takeCurrentStep does later in
    // SetCurrentUpgrade.
    processID = DataConst::isNewSouthernKitchen() ? typeNew : type;
    takeRemoteValues(processID);
}

void ckStationPlusControl::update() {
    NoBurnProcess();
    if (layOutWhenCooked(servingPlace)) {
        onServed();
    }
}

void ckStationPlusControl::SetCurrentUpgrade() {
    takeCurrentStep(processID);
    DisableifnotAvailforLevel();
}

void ckStationPlusControl::SetValuestoStations() {
    SetCurrentUpgrade();
    SetCoverStatus(isActivated);
}

void ckStationPlusControl::OnTutorialStart() {
    // The upgrade step comes first, so whatever it sets is in place before the lesson times are
    // taken.
    SetCurrentUpgrade();
    takeLessonTimes(true);
}

}  // namespace zestora
