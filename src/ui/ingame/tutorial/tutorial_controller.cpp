/*
 * Picks the targets of each lesson and passes them to the overlay, which does the walking. Kitchen
 * lessons take fixed positions or a chain worked out from an order or a dish, while menu tutorials
 * are looked up by id in the scene's data. The state kept between calls is small, chiefly the list
 * of colliders that a trash lesson switches off, which ReactivateTrashObjects has to turn on
 * again. The hold lesson alone starts after a delay.
 */
#include "ui/ingame/tutorial/tutorial_controller.h"

#include "core/game/game_controller.h"
#include "core/kitchen_scene/section_geometry.h"
#include "core/level/level_configure.h"
#include "engine/engine.h"
#include "engine/space/collider.h"
#include "kitchen/stations/drink_station.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/tutorial/lesson_chains.h"
#include "ui/ingame/tutorial/tutorial.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(TutorialController);

namespace {

using LessonTarget = ckKitchenControllerBase::LessonTarget;
using lessonChains::targetAt;

constexpr int warmingLessonDish = 11;
constexpr float holdLessonDelay = 2;
constexpr int holdLessonLevel = 3;

UItutorial& overlay() {
    return *uiRoot().tutorial;
}

}  // namespace

void TutorialController::TutorialAction::describe(formats::Fields<TutorialAction>& field) {
    field("obj", &TutorialAction::obj);
    field("Action", &TutorialAction::Action);
    field("Process", &TutorialAction::Process);
}

void TutorialController::TutorialUnit::describe(formats::Fields<TutorialUnit>& field) {
    field("obj", &TutorialUnit::obj);
    field("dialog", &TutorialUnit::dialog);
    field("actions", &TutorialUnit::actions);
}

void TutorialController::TutorialData::describe(formats::Fields<TutorialData>& field) {
    field("id", &TutorialData::id);
    field("tutorialName", &TutorialData::tutorialName);
    field("DataUnit", &TutorialData::DataUnit);
    field("FlipSpeechCharacterToLeftSide", &TutorialData::FlipSpeechCharacterToLeftSide);
}

void TutorialController::describe(formats::Fields<TutorialController>& field) {
    field("UItutorialData", &TutorialController::UItutorialData);
    field("StartTutorial", &TutorialController::StartTutorial);
    field("tempTutorialId", &TutorialController::tempTutorialId);
}

void TutorialController::expose(engine::Operations<TutorialController>& operation) {
    operation("StartTestTutorial", &TutorialController::StartTestTutorial);
}

void TutorialController::onCreate() {
    instance = this;
    ports::plug<ports::LessonsPort>(*this);
}

void TutorialController::update() {
    // The exchange clears the flag before the start, so setting it once runs the tutorial once and
    // not in every frame.
    if (std::exchange(StartTutorial, false)) {
        StartUITutorial(tempTutorialId);
    }
}

void TutorialController::onForeground() {
    const int levelsWon = ckGameController::iMaxLevelSuccessPlayed();
    // With holdLessonLevel at 3, this holds after 2 or 3 levels won.
    const bool isAtHoldLevel = levelsWon == holdLessonLevel - 1 || levelsWon == holdLessonLevel;
    // Another lesson may be running at this point of the game, and must not be replaced.
    if (isAtHoldLevel && ckGameController::controller->isInGameTutorial() && overlay().isHoldLessonRunning()) {
        StartTapAndHoldTutorial();
    }
}

void TutorialController::StartUITutorial(int id, engine::Ref<engine::Object> firstTarget) {
    const auto entry = std::find_if(UItutorialData.rbegin(), UItutorialData.rend(),
                                    [id](const TutorialData& each) { return each.id == id; });
    // A tutorial without steps is refused here, because both front() below and the overlay's first
    // step need at least one.
    if (entry == UItutorialData.rend() || entry->DataUnit.empty()) {
        return;
    }
    // A copy, so that replacing the first target leaves the scene's data alone and a later call
    // without firstTarget gets the original object.
    TutorialData data = *entry;
    if (firstTarget) {
        data.DataUnit.front().obj = std::move(firstTarget);
    }
    overlay().StartUITutorial(data);
}

void TutorialController::CalculateObjects(const iObjects& order) {
    overlay().StartTutorial(lessonChains::forOrder(order));
}

void TutorialController::StartDrinkProcess() {
    overlay().StartTutorial({ckDrinkStation::scriptDrink->object(), targetAt(LessonTarget::FirstTable)});
    // Set as the lesson starts, not when it ends, so it is already true while the player is being
    // taught.
    ckGameController::CuisineInfo().isDrinkTutorialFinish = true;
}

void TutorialController::StartPowerupProcess() {
    overlay().StartTutorial({targetAt(LessonTarget::PowerUpTable), targetAt(LessonTarget::FirstTable)});
    ckGameController::CuisineInfo().isPowerUpTutorialFinish = true;
}

void TutorialController::StartTrashProcess() {
    overlay().StartTutorial({targetAt(LessonTarget::FirstTandoor), targetAt(LessonTarget::Dustbin)});
}

void TutorialController::StartTrashProcess(engine::Ref<engine::Object> station) {
    overlay().StartTutorial({station, targetAt(LessonTarget::Dustbin)});
    // Has to follow StartTutorial, which clears isBurnLesson; this call sets it again from
    // isTrashTutorial.
    overlay().StartTheInvoke();
    for (const auto& collider : engine::sceneRoot().findAllInChildren<engine::Collider>()) {
        engine::Object& target = collider->object();
        // Only colliders that are on now are switched off and remembered, so those already off
        // stay off when the lesson ends. The station is spared by name, and so is any other object
        // that shares its name.
        if (target.tag == "targetCol" && collider->isEnabled() && target.name != station->name) {
            collider->setEnabled(false);
            ObjectsActiveb4Trash.emplace_back(collider);
        }
    }
}

void TutorialController::ReactivateTrashObjects() {
    // The list is emptied as it is read, so a second call finds nothing to do. An empty reference
    // is skipped.
    for (const auto& collider : std::exchange(ObjectsActiveb4Trash, {})) {
        if (collider) {
            collider->setEnabled(true);
        }
    }
}

void TutorialController::StartWarmingProcess() {
    auto chain = lessonChains::CalculateProcess(*LevelConfigure::getItemByID(warmingLessonDish));
    // The last target is replaced, not added to, so the chain must not be empty and the kitchen
    // needs at least one warming space.
    chain.back() = ckSectionGeomatry::geomatry->kitchenController->warmingStationSpace.at(0);
    overlay().StartTutorial(std::move(chain));
}

void TutorialController::StartTapAndHoldTutorial() {
    invoke(&TutorialController::invokeTapAndHoldTutorial, holdLessonDelay);
}

void TutorialController::invokeTapAndHoldTutorial() {
    // Tested when the delay is over and not when the lesson is requested, so one completed in
    // those two seconds is not shown again.
    if (!ckGameController::playerDaya->isTapAndHoldTuorialfinished) {
        // The panel takes every press while it is up, and StartTapAndHoldTutorial does not lower
        // it.
        overlay().showBackPanel(false);
        overlay().StartTapAndHoldTutorial(lessonChains::servingTable());
    }
}

void TutorialController::hideTapAndHoldTutorial() {
    overlay().hideTapAndHoldTurorial();
}

void TutorialController::StartTapAndHoldProcess() {
    // With a single target, the first completed step ends the lesson.
    overlay().StartTutorial({targetAt(LessonTarget::FirstTable)});
}

}  // namespace zestora
