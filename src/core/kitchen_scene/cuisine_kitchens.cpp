/*
 * Adds to the shared kitchen layout the objects that only some cuisines have, and lets the Coastal
 * kitchen dress its aquariums. The shared work stays in the base class, which calls
 * SetUpgradedKitchen_ as the last step of its own dressing.
 */
#include "core/kitchen_scene/cuisine_kitchens.h"

#include "core/records/steps.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/object.h"

namespace zestora {

ENGINE_COMPONENT(ckNorthernKitchenController);
// Declares no describe of its own and inherits the Northern one, so a field added there belongs to
// this kitchen too.
ENGINE_COMPONENT(ckHoliKitchenController);
ENGINE_COMPONENT(ckSouthernKitchenController);
ENGINE_COMPONENT(ckCoastalKitchenController);
ENGINE_COMPONENT(ckIndoChinakitchenController);

void ckNorthernKitchenController::describe(formats::Fields<ckNorthernKitchenController>& field) {
    field.base<ckKitchenControllerBase>();
    field("choppingStoragePot", &ckNorthernKitchenController::choppingStoragePot);
    field("tandoorStationSpcae", &ckNorthernKitchenController::tandoorStationSpcae);
}

void ckSouthernKitchenController::describe(formats::Fields<ckSouthernKitchenController>& field) {
    field.base<ckKitchenControllerBase>();
    field("tawaStoragePot", &ckSouthernKitchenController::tawaStoragePot);
}

void ckCoastalKitchenController::describe(formats::Fields<ckCoastalKitchenController>& field) {
    field.base<ckKitchenControllerBase>();
    field("dippingStoragePot", &ckCoastalKitchenController::dippingStoragePot);
    field("tawaStationSpcae", &ckCoastalKitchenController::tawaStationSpcae);
    field("specialRawItemSpace", &ckCoastalKitchenController::specialRawItemSpace);
    field("soupObjectReference", &ckCoastalKitchenController::soupObjectReference);
    field("aquariumAnimObj", &ckCoastalKitchenController::aquariumAnimObj);
    field("aquariumAnim", &ckCoastalKitchenController::aquariumAnim);
}

void ckIndoChinakitchenController::describe(formats::Fields<ckIndoChinakitchenController>& field) {
    field.base<ckKitchenControllerBase>();
    field("tawaStationSpcae", &ckIndoChinakitchenController::tawaStationSpcae);
    field("momoObjectReference", &ckIndoChinakitchenController::momoObjectReference);
}

void ckCoastalKitchenController::SetUpgradedKitchen_() {
    for (const auto& aquarium : aquariumAnimObj) {
        // Each aquarium gets the same skeleton, chosen by the saved level of the Feature piece, as
        // the plants are in the base class.
        aquarium->setSkeleton(stepAt(aquariumAnim, decorLevel(DecorPiece::Feature)));
        // The same animation name is asked for at each step, so each skeleton listed in
        // aquariumAnim needs an animation called this.
        aquarium->setAnimation("animation");
    }
}

}  // namespace zestora
