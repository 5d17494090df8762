/*
 * Handles a tap on the bin. The tap goes to the hands container, then the bin's animation and
 * sound play. During a lesson or trash step the same tap also closes the lesson, which updates the
 * tutorial flags and announces customers.
 */
#include "kitchen/stations/dustbin.h"

#include "actors/customers/customer_generator.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/ports/reports.h"
#include "core/ports/screen_events.h"
#include "core/ports/tutorial.h"
#include "engine/anim/animator.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"

namespace zestora {

namespace {

void finishTrashLesson() {
    // Raised before the flags change, so its listeners still see the old ones, while those of
    // onCustomerAppear below see the new ones.
    ckTutorialHandler::onProcessComplete.raise();
    ckGameController::CuisineInfo().isBurnTutorialFinish = true;
    ports::tutorial().isTrashTutorial = false;
    ports::lessons().ReactivateTrashObjects();
    Events::onCustomerAppear.raise();
}

}  // namespace

ENGINE_COMPONENT(ckDustbin);

void ckDustbin::describe(formats::Fields<ckDustbin>& field) {
    field("dustBinANim", &ckDustbin::dustBinANim);
}

void ckDustbin::ThrowItem() {
    // Without a hands container the tap is dropped before any sound, animation or lesson change.
    if (!ckContainer::contain) {
        return;
    }
    ckContainer::contain->OnDustbinClick();
    ckCustomerGenerator::cGenerator->noTrash = false;
    dustBinANim->play("DustBinOpenAnim");
    sound.playProcessing();
    if (play::isLesson() || play::isTrashStep()) {
        finishTrashLesson();
    }
    if (ports::tutorial().isBurnFoodOn6thLevel) {
        ports::reports().reportScreen(Screens::Level6_Tap_Bin_To_Trash_Tutorial);
    }
}

}  // namespace zestora
