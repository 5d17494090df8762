/*
 * Picks up the ingredient lying on the plate shortly after a level loads, and decides whether the
 * plate takes taps. In a lesson its colliders and the pause button go off when the ingredient is
 * assigned, and the first customer brings them back.
 */
#include "kitchen/stations/raw_item_plate.h"

#include "core/game/events.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "core/ports/hud.h"
#include "kitchen/play_state.h"

namespace zestora {

ENGINE_COMPONENT(ckRawItemPlate);

void ckRawItemPlate::onEnable() {
    listen(Events::onLevelDataLoaded, &ckRawItemPlate::HandleOnLevelDataLoaded);
    listen(Events::onCustomerAppear, &ckRawItemPlate::OnCustomerAppear);
}

void ckRawItemPlate::start() {
    sound.attach(object());
}

engine::Ref<ckFoodItem> ckRawItemPlate::getItem() {
    sound.playProcessing();
    return itemContains;
}

void ckRawItemPlate::HandleOnLevelDataLoaded() {
    // The last level's ingredient is still here until the end of the frame.
    constexpr float settleSeconds = 0.1f;
    invoke(&ckRawItemPlate::AssignItem, settleSeconds);
}

void ckRawItemPlate::AssignItem() {
    if (const auto dish = firstDishIn(object())) {
        itemContains = dish;
    }
    CheckItemOnPlate();
}

void ckRawItemPlate::CheckItemOnPlate() {
    if (play::isLesson()) {
        ports::hud().showPauseButton(false);
    }
    // Judged by what lies on the plate now and not by itemContains, so an empty plate takes no
    // taps.
    ckKitchenControllerBase::UpdateColliders(object(), !play::isLesson() && firstDishIn(object()));
}

void ckRawItemPlate::OnCustomerAppear() {
    // Does not ask about the lesson, so an ingredient on the plate is enough to allow taps.
    ckKitchenControllerBase::UpdateColliders(object(), static_cast<bool>(firstDishIn(object())));
    ports::hud().showPauseButton(true);
}

}  // namespace zestora
