/*
 * Brings the player's upgrade step to the cooking stations. A row group reads the capacity from
 * the shared values and opens that many of the kitchen's spaces, which its subclass finds by the
 * kind of kitchen in play. Single-station groups go by introduction alone, and the warming group
 * by level and capacity.
 */
#include "kitchen/groups/kitchen_items.h"

#include "core/game/game_controller.h"
#include "core/kitchen_scene/cuisine_kitchens.h"
#include "engine/engine.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/station_base.h"

namespace zestora {

using Objects = ckKitchenControllerBase::Objects;

ENGINE_COMPONENT(ckTandoorStation);
ENGINE_COMPONENT(ckTawaStation);
ENGINE_COMPONENT(ckFryingStation);
ENGINE_COMPONENT(ckSoupStation);
ENGINE_COMPONENT(ckMomoStation);
ENGINE_COMPONENT(ckWarmingStation);

void ckKitchenItems::SetCurrentUpgrade() {
    takeCurrentStep(processID);
    // Runs after the copy, because the step brings a capacity of its own and a zero set earlier
    // would be lost.
    DisableifnotAvailforLevel();
    engine::logError("SetCurrentUpgrade KITCHEn SetCurrentUpgrade processTime :: {0}", defaultValue->processTime);
    engine::logError("SetCurrentUpgrade KITCHEN SetCurrentUpgrade burnTime :: {0}", defaultValue->burningTime);
}

void StationRowGroup::GetCurrentChilds() {
    int place = 0;
    for (const auto& space : spaces()) {
        // With a capacity of 2, places 0 and 1 open and the rest are locked; a capacity of 0 locks
        // the whole row.
        space->get<ckStationBase>().SetInitValues(place++ < defaultValue->capacity, defaultValue);
    }
}

Objects ckTandoorStation::spaces() const {
    return ckKitchenControllerBase::instance.as<ckNorthernKitchenController>()->tandoorStationSpcae;
}

Objects ckTawaStation::spaces() const {
    const auto& kitchen = ckKitchenControllerBase::instance;
    if (const auto southern = kitchen.as<ckSouthernKitchenController>()) {
        return southern->tawaStoragePot;
    }
    if (const auto coastal = kitchen.as<ckCoastalKitchenController>()) {
        return coastal->tawaStationSpcae;
    }
    if (const auto indoChinese = kitchen.as<ckIndoChinakitchenController>()) {
        return indoChinese->tawaStationSpcae;
    }
    // The new Southern kitchen has the Northern layout, with tawas where the tandoors stand.
    return play::isIn(EnumCusine::Southern) ? kitchen.as<ckNorthernKitchenController>()->tandoorStationSpcae
                                            : Objects{};
}

Objects ckFryingStation::spaces() const {
    return ckKitchenControllerBase::instance->fryStationSpace;
}

void SingleStationGroup::GetCurrentChilds() {
    object().get<ckStationBase>().SetInitValues(isActivated);
}

void ckWarmingStation::SetValuestoStations() {
    // Either number can open the slots: with iActiveLvl at 10, replaying level 3 still opens them
    // if iMaxLevelSuccessPlayed gives 12. The isActivated flag plays no part here.
    const bool isAvailable = std::max(play::level(), ckGameController::iMaxLevelSuccessPlayed()) >= iActiveLvl;
    defaultValue->capacity = currentStep(processID).capacity;
    int place = 0;
    for (const auto& slot : ckKitchenControllerBase::instance->warmingStationSpace) {
        slot->get<ckStationBase>().SetInitValues(place++ < defaultValue->capacity && isAvailable);
    }
}

}  // namespace zestora
