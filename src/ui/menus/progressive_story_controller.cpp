/*
 * Plays story cut-ins over the menus, one at a time. A check finds the first element that fits,
 * then shows the panel readied for it or builds one from its template. A tap counts only after the
 * reading time; it notes the story as shown and starts the way out, and DelayHide removes the
 * panel a second later. The panel on show and the readied one are held apart, and the handle moves
 * from one to the other when a readied cut-in opens.
 */
#include "ui/menus/progressive_story_controller.h"

#include "core/game/game_controller.h"
#include "core/level/list_operation.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/draw/draw_list.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/menu_hud.h"
#include "ui/menus/story.h"

#include <algorithm>
#include <utility>

namespace zestora {

namespace {

// Serves both as the pause before the text appears and as the length of its fade-out.
constexpr float dialogueSeconds = 0.5f;
constexpr float readingSeconds = 4;
constexpr float leavingSeconds = 1;
constexpr float hushedVolume = 0.25f;
constexpr float usualVolume = 0.5f;

}  // namespace

ENGINE_COMPONENT(UIProgressiveStoryController);

void StoryElement::describe(formats::Fields<StoryElement>& field) {
    field("storyId", &StoryElement::storyId);
    field("cusine", &StoryElement::cusine);
    field("LevelNo", &StoryElement::LevelNo);
    field("Dialogue", &StoryElement::Dialogue);
    field("PrefebName", &StoryElement::PrefebName);
    field("pStoryType", &StoryElement::pStoryType);
}

void UIProgressiveStoryController::describe(formats::Fields<UIProgressiveStoryController>& field) {
    field.base<UIBaseProperty>();
    field("StoryElements", &UIProgressiveStoryController::StoryElements);
    field("disableStory", &UIProgressiveStoryController::disableStory);
}

void UIProgressiveStoryController::expose(engine::Operations<UIProgressiveStoryController>& operation) {
    operation.base<UIBaseProperty>();
    operation("StoryClicked", &UIProgressiveStoryController::StoryClicked);
}

// The result points into StoryElements, so it holds only until that list changes. A cuisine's
// start ignores LevelNo, while a completed level must match the current level in CuisineInfo().
const StoryElement* UIProgressiveStoryController::dueStory(PStoryType type, EnumCusine cuisine) const {
    if (disableStory) {
        return nullptr;
    }
    const bool isStart = type == PStoryType::CusineStart;
    const auto found = std::ranges::find_if(StoryElements, [type, isStart, cuisine](const StoryElement& element) {
        return element.cusine == cuisine && element.pStoryType == type &&
               (isStart || element.LevelNo == ckGameController::CuisineInfo().currentLevel);
    });
    // Only the first match counts. Once a start story has been shown, a second one listed for the
    // same cuisine does not take its place.
    if (found == StoryElements.end() ||
        (isStart && ListOperation::contains(ckGameController::playerDaya->pStoryShown, found->storyId))) {
        return nullptr;
    }
    return &*found;
}

void UIProgressiveStoryController::CheckForPStory(PStoryType type) {
    if (const StoryElement* story = dueStory(type, ckGameController::CurrentCusine())) {
        ShowPStory(*story);
    }
    // A readied panel that was not taken by now belongs to another cut-in or is no longer due. If
    // it was taken, its handle is already empty and only the template's name is cleared.
    if (type == PStoryType::CusineStart) {
        dropReadied();
    }
}

void UIProgressiveStoryController::readyCuisineStart(EnumCusine cuisine) {
    const StoryElement* story = dueStory(PStoryType::CusineStart, cuisine);
    if (story == nullptr) {
        return;
    }
    const engine::Template cutIn("ProgressiveStory/" + story->PrefebName);
    // Readying the same cut-in again keeps the panel that is there, and a missing template leaves
    // an earlier one alone.
    if (!cutIn.exists() || (readiedPanel && readiedTemplate == cutIn.name())) {
        return;
    }
    dropReadied();
    engine::Object& panel = cutIn.instantiate(root);
    panel.setActive(false);
    readiedPanel = panel;
    readiedTemplate = cutIn.name();
    engine::readyAhead(panel);
}

void UIProgressiveStoryController::ShowPStory(const StoryElement& storyElement) {
    const engine::Template cutIn("ProgressiveStory/" + storyElement.PrefebName);
    if (!cutIn.exists()) {
        engine::logWarning("There is no cut-in {}", cutIn.name());
        return;
    }
    // The old cut-in's timers must go with it: a pending DelayHide would otherwise take down the
    // new one.
    removePanel();
    root->setActive(true);
    if (readiedPanel && readiedTemplate == cutIn.name()) {
        // Emptying the handle keeps the later dropReadied in CheckForPStory from destroying the
        // panel now on show.
        storyPanel = std::exchange(readiedPanel, {});
        storyPanel->setActive(true);
    } else {
        dropReadied();
        storyPanel = cutIn.instantiate(root);
    }
    storyId = storyElement.storyId;
    // Stays empty for a cut-in without a text child, and StoryClicked then skips the fade.
    StoryText = {};
    if (const auto dialogue = storyPanel->findChild("BgImage/bottom/Text")) {
        StoryText = dialogue->get<engine::Text>();
        startRoutine(tell(storyElement.Dialogue));
    }
    tapToContinueObj = storyPanel->findChild("BgImage/TapToContinueText");
    tapToContinueObj->setActive(false);
    invoke(&UIProgressiveStoryController::ShowTapToContinueText, readingSeconds);

    UIRoot::FadeInVolume(hushedVolume);
    uiRoot().playSound(uiRoot().uiAudio.uiRewardShow);
    uiRoot().CloseSpecialOffer();
    menuHud::showSupplyIcon(false);
}

void UIProgressiveStoryController::StoryClicked() {
    // The exchange lets a single tap through. Taps during the first four seconds, and further ones
    // while the panel is leaving, do nothing.
    if (!std::exchange(isTapToContinueShown, false)) {
        return;
    }
    // Noted at the tap and not at the opening, so a start story that was never dismissed comes
    // again.
    ListOperation::addOnce(ckGameController::playerDaya->pStoryShown, storyId);
    storyPanel->findInChildren<engine::Animator>()->setTrigger("Out");
    invoke(&UIProgressiveStoryController::DelayHide, leavingSeconds);
    if (StoryText) {
        engine::Text& dialogue = *StoryText;
        // The function holds a plain reference to the text. The fade takes 0.5 s and the panel is
        // due to go after 1 s.
        engine::tween(dialogue, dialogue.color.a, 0.0f, dialogueSeconds, [&dialogue](float alpha) {
            dialogue.color.a = alpha;
        }).unscaled();
    }
    tapToContinueObj->setActive(false);
    UIRoot::FadeInVolume(usualVolume);
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
}

void UIProgressiveStoryController::dropReadied() {
    if (readiedPanel) {
        std::exchange(readiedPanel, {})->destroyNow();
    }
    readiedTemplate.clear();
}

// Timers and the text routine stop first, since they work on the panel's children. The root is
// left as it is, because ShowPStory goes on to use it and DelayHide switches it off itself.
void UIProgressiveStoryController::removePanel() {
    cancelAllInvokes();
    stopAllRoutines();
    isTapToContinueShown = false;
    if (storyPanel) {
        storyPanel->destroyNow();
    }
}

// Takes the dialogue by value, because the routine goes on after ShowPStory has returned. The text
// is emptied before the pause, so that the template's own words do not show meanwhile.
engine::Routine UIProgressiveStoryController::tell(std::string dialogue) {
    StoryText->setText("");
    co_await engine::seconds(dialogueSeconds);
    fadeInStoryText(*StoryText, std::move(dialogue));
}

void UIProgressiveStoryController::ShowTapToContinueText() {
    isTapToContinueShown = true;
    tapToContinueObj->setActive(true);
}

// Gives back the supply icon that ShowPStory hid; the volume already rose again at the tap.
void UIProgressiveStoryController::DelayHide() {
    removePanel();
    root->setActive(false);
    menuHud::showSupplyIcon(true);
}

}  // namespace zestora
