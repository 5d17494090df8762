/*
 * Walks the player through a chain of targets, one step at a time. A start stores the chain and
 * sets up its first target; each onProcessComplete event then moves the index on, until the chain
 * runs out and onTutorialFinish is raised. A menu step raises that event from its button's press,
 * while a kitchen step waits for it to come from elsewhere. The hold lesson shows the same overlay
 * with an empty chain, so step events pass it by. Two checks run alongside: a repeating one hides
 * the focus while the player must wait, and a per-frame one keeps the focus on its target.
 */
#include "ui/ingame/tutorial/tutorial.h"

#include "actors/chef/player_controller.h"
#include "actors/customers/customer_generator.h"
#include "analytics/analytics_manager.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/save/data_loader.h"
#include "engine/anim/skeleton.h"
#include "engine/draw/layer.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/space/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "formats/text.h"
#include "liveops/daily_challenge_pop_up.h"
#include "ui/framework/shown.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/tutorial/dark_object.h"
#include "ui/ingame/tutorial/lesson_chains.h"
#include "ui/menus/pre_level_select.h"

namespace zestora {

ENGINE_COMPONENT(UItutorial);

namespace {

constexpr float statusInterval = 0.2f;

// How long a button may stay hidden, or merely disabled, before its tutorial is given up.
constexpr float hiddenTargetSeconds = 0.5f;
constexpr float disabledTargetSeconds = 6;

/// The player has nothing to do but watch.
bool isLessonWaiting() {
    const auto& customers = ckCustomerGenerator::cGenerator;
    // Outside an in-game tutorial this is false, whatever the chef or the customers are doing.
    return ckGameController::controller->isInGameTutorial() &&
           (PlayerController::player->isMove || customers->isCustomerEating() || customers->isCustomerDrinking());
}

// Process is read by kind, and the two switches run opposite ways: "1" activates a Gameobject,
// whereas "0" enables an Image and "1" disables it.
void run(const TutorialController::TutorialAction& action) {
    using enum TutorialController::ActionObjectType;
    engine::log("{}", formats::enumName(action.Action));
    switch (action.Action) {
    case Gameobject: action.obj->setActive(formats::parseInt(action.Process) == 1); break;
    case CustomMethod: action.obj->sendMessage(action.Process); break;
    case Text: action.obj->get<engine::Text>().setText(action.Process); break;
    case Image: action.obj->get<engine::Image>().setEnabled(formats::parseInt(action.Process) == 0); break;
    }
}

}  // namespace

void UItutorial::describe(formats::Fields<UItutorial>& field) {
    field("root", &UItutorial::root);
    field("mask", &UItutorial::mask);
    field("circularFocus", &UItutorial::circularFocus);
    field("rectangularFocus", &UItutorial::rectangularFocus);
    field("dialogbox", &UItutorial::dialogbox);
    field("txDialog", &UItutorial::txDialog);
    field("arrowObj", &UItutorial::arrowObj);
    field("tutorialBackPanel", &UItutorial::tutorialBackPanel);
    field("tapAndHoldSlider", &UItutorial::tapAndHoldSlider);
    field("UserForFlipSpeechTutotial", &UItutorial::UserForFlipSpeechTutotial);
    field("speechBubbleArrow", &UItutorial::speechBubbleArrow);
    field("speechBubbleArrowLeftSide", &UItutorial::speechBubbleArrowLeftSide);
    field("speechBubbleArrowRighSide", &UItutorial::speechBubbleArrowRighSide);
    field("BottomWaypointForTutorial", &UItutorial::BottomWaypointForTutorial);
    field("TopWaypointForTutorial", &UItutorial::TopWaypointForTutorial);
    field("keepClearOf", &UItutorial::keepClearOf);
}

void UItutorial::expose(engine::Operations<UItutorial>& operation) {
    operation("FinishTutorial", &UItutorial::FinishTutorial);
    operation("TempSkipTutorial", &UItutorial::TempSkipTutorial);
}

void UItutorial::onCreate() {
    ports::plug<ports::TutorialPort>(*this);
}

void UItutorial::onEnable() {
    listen(ckTutorialHandler::onProcessComplete, &UItutorial::TriggerNextTutorial);
    listen(ckTutorialHandler::onTutorialItemPlaced, &UItutorial::OnTutorialItemPlaced);
    listen(ckTutorialHandler::onTutorialStationProcessed, &UItutorial::OnTutorialStationProcessed);
    listen(ckTutorialHandler::onTutorialFinish, &UItutorial::OnTutorialFinish);
}

void UItutorial::lateUpdate() {
    // isBurnLesson was copied from isTrashTutorial when the lesson started, so this combination
    // means that the flag has been cleared since.
    if (isBurnLesson && !isTrashTutorial) {
        // A tap on the dustbin that was already on its way has ended the lesson out of turn.
        ForceFinishTutorial();
        // Turns the colliders back on that the lesson had switched off. Hide has cleared
        // isBurnLesson by now, so the branch is not taken again in the next frame.
        ports::lessons().ReactivateTrashObjects();
    } else if (isUItutorial && isChainRunning()) {
        watchButton();
    } else if (isShown(root) && tempStationObj) {
        // The hold lesson is followed here too: it sets isUItutorial but has no chain, so the
        // branch above leaves it alone.
        focusOnStation(*tempStationObj);
        // A customer who sits down or leaves during a step moves the orders that the speech box keeps clear of.
        if (dialogbox->isActiveSelf() && visibleOrders().size() != ordersKeptClear) {
            SetDialogBoxPosition();
        }
    }
}

void UItutorial::StartTutorial(Chain chain) {
    engine::log("Showing UI Tutorial==============================");
    TutorialDarkObject::MakeitFalse();
    begin(std::move(chain), false);
}

void UItutorial::StartUITutorial(const TutorialController::TutorialData& data) {
    if (isShown(uiRoot().dailyChallenges)) {
        uiRoot().dailyChallenges->OnClose();
    }
    // Stored before begin, because setting up the first step already reads its actions from here.
    // The chain gets one entry per DataUnit, empty ones included, so activeIndex fits both.
    currentTutorial = data;
    Chain chain;
    for (const auto& step : data.DataUnit) {
        chain.push_back(step.obj);
    }
    begin(std::move(chain), true);
}

void UItutorial::begin(Chain chain, bool inMenus) {
    isUItutorial = inMenus;
    isBurnLesson = false;
    arryObjects = std::move(chain);
    activeIndex = 0;
    showFocus(inMenus ? rectangularFocus : circularFocus);
    // Shown before the step is set up: when the first target is missing, beginStep finishes the
    // tutorial and hides the overlay, and showing it afterwards would bring it back with no chain.
    Show();
    beginStep();
}

void UItutorial::StartTapAndHoldTutorial(engine::Ref<engine::Object> target) {
    // Counting as a menu tutorial keeps its end from starting the level a second time.
    isUItutorial = true;
    isHoldLesson = true;
    // With no chain, isChainRunning is false: onProcessComplete does not advance this lesson and
    // watchButton does not time it out.
    arryObjects.clear();
    tempStationObj = std::move(target);
    root->setActive(true);
    showFocus(circularFocus);
    arrowObj->object().setActive(true);
    arrowObj->setAnimation("HoldTap");
    SetDialogText("Tap and hold on the order to remember it's recipe.");
    focusOnStation(*tempStationObj);
    SetDialogBoxPosition();
    tapAndHoldSlider->setActive(true);
}

void UItutorial::hideTapAndHoldTurorial() {
    // Every long press in a lesson comes here, and must not cut another lesson short.
    if (!isHoldLesson) {
        return;
    }
    // Set ahead of the finish, because OnTutorialFinish saves the game. Hide then clears
    // isHoldLesson, so a further long press returns above.
    ckGameController::playerDaya->isTapAndHoldTuorialfinished = true;
    ForceFinishTutorial();
    uiRoot().preLevelSelect->ChangeStateToInGame();
    analytics().setScreenEvent(Screens::Tutorial_TAP_AND_HOLD_Success);
}

void UItutorial::Show() {
    root->setActive(true);
    // Cancelled first, so that starting one tutorial over another does not leave two checks
    // running, and a kitchen lesson's check does not go on into a menu tutorial.
    cancelInvoke(&UItutorial::CheckTutorialStatus);
    if (ckGameController::controller->isInGameTutorial()) {
        invokeRepeating(&UItutorial::CheckTutorialStatus, 0, statusInterval);
    }
}

void UItutorial::StartTheInvoke() {
    // No other place sets isBurnLesson to true. A trash lesson started without this call is
    // therefore not ended by lateUpdate when isTrashTutorial drops.
    isBurnLesson = isTrashTutorial;
    cancelInvoke(&UItutorial::CheckTutorialStatus);
    invokeRepeating(&UItutorial::CheckTutorialStatus, 0, statusInterval);
}

// Puts the overlay back to its idle state. Clearing the chain is what makes isChainRunning false,
// and so stops late step events. isUItutorial is left as it was, since it describes the last
// tutorial even after its end.
void UItutorial::Hide() {
    ckGameController::controller->tutorialAllowBurning = false;
    cancelInvoke(&UItutorial::CheckTutorialStatus);
    targetPress.cancel();
    arryObjects.clear();
    activeIndex = 0;
    isBurnLesson = false;
    isHoldLesson = false;

    arrowObj->setAnimation("HandTap");
    tapAndHoldSlider->setActive(false);
    root->setActive(false);
    showBackPanel(false);
}

void UItutorial::FinishTutorial() {
    engine::log("Hide has been called. Finish");
    ForceFinishTutorial();
}

void UItutorial::ForceFinishTutorial() {
    // Raised before Hide, so that listeners still find the chain and the lesson flags that Hide
    // clears.
    ckTutorialHandler::onTutorialFinish.raise();
    Hide();
}

void UItutorial::showBackPanel(bool shown) {
    tutorialBackPanel->setActive(shown);
}

bool UItutorial::isMaskPressed() const {
    // While the overlay gives way to a popup its mask takes no presses, and they are not meant for the chef either.
    if (!object().get<engine::Opacity>().blocksPresses) {
        return true;
    }
    // A walk begun before the lesson's first step would end during it, and count as that step.
    if (ckGameController::controller->isInGameTutorial() && !isShown(root)) {
        return true;
    }
    // The flag alone is not enough: the status check clears it under a resting finger, and puts the back panel up
    // only some frames after the chef has set off. Outside lessons no dark object shows, and the search is spared.
    const auto pressed = TutorialDarkObject::runningCount > 0 ? engine::objectAt(engine::input().pointer())
                                                              : engine::Ref<engine::Object>();
    // Any one of these is enough. The last needs no dark object under the finger: while a chain
    // runs, presses are held back as long as the chef walks or a customer eats or drinks.
    return TutorialDarkObject::isClickedOnObject || (pressed && pressed->find<TutorialDarkObject>()) ||
           (isChainRunning() && isLessonWaiting());
}

// Moves on by one step. With three targets the index goes from 0 to 1 to 2, and the third
// completion makes it 3, which ends the tutorial. Events that arrive with no chain running are
// ignored.
void UItutorial::TriggerNextTutorial() {
    if (!isChainRunning()) {
        return;
    }
    ++activeIndex;
    markLassiLesson();
    if (activeIndex >= arryObjects.size()) {
        ForceFinishTutorial();
        return;
    }
    // Comes before beginStep, which looks the target up in the chain only then, so a change made
    // to that entry here still counts.
    if (isUItutorial && activeIndex == 1) {
        GenerateElementsForMarketTut();
    }
    beginStep();
}

void UItutorial::beginStep() {
    // Drops the previous button's subscription, so that pressing it again cannot complete the new
    // step.
    targetPress.cancel();
    // A missing target ends the whole tutorial instead of skipping the step, since the player
    // would have nothing to press to get further.
    if (!arryObjects.at(activeIndex)) {
        engine::logError("A tutorial has nothing to point at in step {}", activeIndex);
        ForceFinishTutorial();
        return;
    }
    arrowObj->object().setActive(true);
    SetTo(arryObjects.at(activeIndex));
}

void UItutorial::SetTo(const engine::Ref<engine::Object>& target) {
    tempStationObj = target;
    if (isUItutorial) {
        setToButton(tempStationObj);
    } else {
        setToStation(tempStationObj);
    }
    SetDialogBoxPosition();
}

void UItutorial::setToButton(const engine::Ref<engine::Object>& target) {
    // A target without a button gets no subscription. watchButton then counts it as unpressable,
    // and gives the tutorial up after disabledTargetSeconds if it stays visible.
    if (const auto button = target->find<engine::Button>()) {
        targetPress = button->clicked.subscribe(*this, [this, target] { ProceedTutorialProcess(target); });
    }
    // Both values belong to one step. They are reset before the actions run, so a scale set by an
    // action lasts for this step.
    focusScale = 1;
    unpressableSeconds = 0;
    SetDialogText(GetDialogValueUI());
    for (const auto& action : currentTutorial->DataUnit.at(activeIndex).actions) {
        if (action.obj) {
            run(action);
        }
    }
    focusOnButton();
}

void UItutorial::setToStation(const engine::Ref<engine::Object>& target) {
    // The trash lesson switches off colliders after its first step has been set up, and the
    // dustbin's may be among them. The next step passes through here and turns it on again.
    if (isTrashTutorial) {
        lessonChains::targetAt(ckKitchenControllerBase::LessonTarget::Dustbin)
            ->get<engine::Collider>()
            .setEnabled(true);
    }
    const std::string text = GetDialogValueInGame(target).value_or("");
    // No text, or the same text as the last one set here, leaves the speech box as it stands.
    if (!text.empty() && text != lastDialogString) {
        lastDialogString = text;
        SetDialogText(text);
    }
    focusOnStation(*target);
}

// One counter serves both limits, and only a visible, interactable button resets it. A button
// disabled for 2 seconds stays within its 6, but if it is then hidden the tutorial ends in that
// frame, as 2 is already over 0.5.
void UItutorial::watchButton() {
    const bool isVisible = tempStationObj && tempStationObj->isActiveInHierarchy();
    const auto button = isVisible ? tempStationObj->find<engine::Button>() : nullptr;
    unpressableSeconds = button && button->interactable ? 0 : unpressableSeconds + engine::stepSeconds;
    if (unpressableSeconds > (isVisible ? disabledTargetSeconds : hiddenTargetSeconds)) {
        ForceFinishTutorial();
    } else if (isVisible) {
        // Repeated each frame, so that the hole follows a button that moves or scrolls.
        focusOnButton();
    }
}

// The target is taken by value, because raising the event can begin the next step, which cancels
// the subscription whose handler holds the captured reference.
void UItutorial::ProceedTutorialProcess(engine::Ref<engine::Object> target) {
    if (target->name == "UpgradeButton" || target->name == "buttonDeliver") {
        // Recorded before the event is raised: on the last step the event ends the tutorial and
        // saves the game.
        ckGameController::CuisineInfo().listUiTutorialID.push_back(currentTutorial->id);
    }
    if (target->name == "TutRef") {
        uiRoot().preLevelSelect->SetInterractable();
        target->setActive(false);
    }
    ckTutorialHandler::onProcessComplete.raise();
}

// Switches between two states. While the player must wait, the focus and the speech box go and the
// back panel takes the presses; afterwards the panel goes and the focus returns.
void UItutorial::CheckTutorialStatus() {
    const bool waiting = isLessonWaiting();
    showFocus(waiting ? nullptr : circularFocus);
    showBackPanel(waiting);
    // The box comes back after a wait only if the step has something to say.
    dialogbox->setActive(hasDialog && !waiting);
    if (!waiting) {
        TutorialDarkObject::MakeitFalse();
        SetDialogBoxPosition();
    }
}

void UItutorial::OnTutorialItemPlaced() {
    if (isChainRunning()) {
        SetDialogText(std::nullopt);
        // The hand stays away until beginStep shows it again for the next target.
        arrowObj->object().setActive(false);
    }
}

void UItutorial::OnTutorialFinish() {
    // Only a kitchen lesson starts its level from here. Menu tutorials and the hold lesson both
    // have isUItutorial set, and go straight on to the unlocking and the save.
    if (!isUItutorial && ckGameController::controller->isInGameTutorial()) {
        CheckifSoupTutorialFinished();
        uiRoot().preLevelSelect->StartLevelAfterTutorial();
    }
    unlockMarketLists();
    // A finished lesson stays learnt, however the level or the game ends.
    DataLoaderController::instance().Save();
}

}  // namespace zestora
