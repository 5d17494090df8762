/*
 * Fills a row of glasses one at a time until the station's places are taken. StartFillingDrink
 * starts the progress bar, the onDrinkDone event brings MakeDrink, and that adds a glass and
 * schedules the next filling while there is room. TranformItem hands out the newest glass and
 * starts filling again. ResetStation clears all of this and comes first whenever the station's
 * values are set.
 */
#include "kitchen/stations/drink_station.h"

#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "core/level/level_configure.h"
#include "kitchen/bars/kitchen_item_progress.h"
#include "kitchen/bars/progress_bar.h"
#include "kitchen/dishes.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/drink.h"

namespace zestora {

namespace {

constexpr float glassSpacing = 0.39f;
constexpr float glassLift = 0.02f;
constexpr float glassScale = 0.33f;
constexpr float secondsBetweenGlasses = 0.5f;

int levelNumber() {
    return LevelConfigure::instance->currentLevel.levelNumber;
}

}  // namespace

ENGINE_COMPONENT(ckDrinkStation);

void ckDrinkStation::describe(formats::Fields<ckDrinkStation>& field) {
    field("Drink", &ckDrinkStation::Drink);
    field("processID", &ckDrinkStation::processID);
    field("drinkTutorialLevel", &ckDrinkStation::drinkTutorialLevel);
    describeLadder(field);
}

void ckDrinkStation::expose(engine::Operations<ckDrinkStation>& operation) {
    operation("Activate", &ckDrinkStation::Activate);
}

void ckDrinkStation::onEnable() {
    listen(Events::onInGame, &ckDrinkStation::SetValuestoStations);
    listen(ckTutorialHandler::onTutorialStart, &ckDrinkStation::OnTutorialStart);
    listen(Events::onGameOver, &ckDrinkStation::ResetStation);
    listen(ProgressBar::onDrinkDone, &ckDrinkStation::MakeDrink);
}

void ckDrinkStation::start() {
    scriptDrink = this;
    initialTransform = object().findChild("Initial");
    progress = object().findInChildren<UIKitchenItemProgress>();
    sound.attach(object());
    takeRemoteValues(processID);
}

void ckDrinkStation::SetValuestoStations() {
    // Clears the glasses and any pending filling before the new capacity and time apply.
    ResetStation();
    const Upgrades& step = currentStep(processID);
    defaultValue->processTime = step.processTime;
    defaultValue->capacity = step.capacity;
    defaultValue->coinGeneration = step.coinGeneration;
    places = step.capacity;
    if (const auto lock = ckKitchenControllerBase::getLockObject(object())) {
        // The lock shows while the level is below iActiveLvl, the same limit that keeps
        // StartFillingDrink from filling.
        lock->setActive(levelNumber() < iActiveLvl);
    }
    if (places > 0 && ValidateDrink()) {
        StartFillingDrink();
    }
}

void ckDrinkStation::OnTutorialStart() {
    SetValuestoStations();
    if (levelNumber() == drinkTutorialLevel) {
        // Has to follow SetValuestoStations, which writes the upgrade step's own processTime. The
        // bar is then started with the short time.
        defaultValue->processTime = 1;
        StartFillingDrink();
    }
}

bool ckDrinkStation::ValidateDrink() const {
    // In these two cuisines the station doesn't begin to fill when its values are set. In a lesson
    // it does so just on the drink's tutorial level, and not in Southern.
    if (play::isIn(EnumCusine::Coastal) || play::isIn(EnumCusine::IndoChiense)) {
        return false;
    }
    return !play::isLesson() || (levelNumber() == drinkTutorialLevel && !play::isIn(EnumCusine::Southern));
}

void ckDrinkStation::StartActions() {
    ResetStation();
    StartFillingDrink();
}

void ckDrinkStation::StartFillingDrink() {
    const bool isAvailable = levelNumber() >= iActiveLvl;
    ckKitchenControllerBase::UpdateColliders(object(), isAvailable);
    if (isAvailable) {
        progress->ActivateDrinkBar(static_cast<float>(defaultValue->processTime));
    }
}

void ckDrinkStation::MakeDrink() {
    // A bar that finishes when the row is already full adds nothing.
    if (GetAvialbleDrinkCount() >= places) {
        return;
    }
    engine::Object& glass = Drink.instantiate(object());
    // Counted before the new glass joins the list: the first stands at the initial place, the
    // third 0.78 to its right.
    const float shift = glassSpacing * static_cast<float>(drinkGlases.size());
    glass.setPosition(initialTransform->position() + engine::Vec3(shift, glassLift, 0));
    glass.localScale *= glassScale;
    glass.get<ckDrink>().SetDrinkData(ckDrink::plainDrink);
    drinkGlases.emplace_back(glass);
    // Checked again with the new glass counted, so the last free place doesn't schedule another
    // filling.
    if (GetAvialbleDrinkCount() < places) {
        invoke(&ckDrinkStation::StartFillingDrink, secondsBetweenGlasses);
    }
    if (play::isRegular()) {
        sound.playProcessing();
    }
}

engine::Ref<engine::Object> ckDrinkStation::getItem() const {
    // Taking from the end leaves no gap in the row, and the next glass lands on the place just
    // freed.
    return drinkGlases.empty() ? nullptr : drinkGlases.back();
}

void ckDrinkStation::TranformItem(const engine::Ref<engine::Object>& obj) {
    if (!obj || !getItem()) {
        return;
    }
    sound.playPostProcessing();
    moveInto(*getItem(), *obj, onPlate);
    // Takes the glass off the list but doesn't destroy it. This has to follow the move, because
    // getItem reads the end of the list.
    drinkGlases.pop_back();
    StartFillingDrink();
    play::completeLessonStep();
}

void ckDrinkStation::ConsumeDrink(ckDrink& drink) {
    // The glass returns to the station's children hidden and isn't put back in drinkGlases, so it
    // can't be served again; ResetStation destroys it.
    moveInto(drink.object(), object(), drink.position);
    drink.object().setActive(false);
}

void ckDrinkStation::DisableifnotAvailforLevel() {
    if (!isActivated) {
        defaultValue->capacity = 0;
    }
}

void ckDrinkStation::ResetStation() {
    // Without this, a filling scheduled by MakeDrink could start the bar again after the reset.
    cancelInvoke(&ckDrinkStation::StartFillingDrink);
    // Searching the children, hidden ones included, also finds consumed glasses, which are no
    // longer in drinkGlases.
    for (const auto& glass : object().findAllInChildren<ckDrink>(engine::Hidden::Include)) {
        glass->object().destroy();
    }
    drinkGlases.clear();
    progress->StopProgressBar();
}

}  // namespace zestora
