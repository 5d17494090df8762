/*
 * Dresses one level's card and passes a tap on to the level select screen, which calls LoadLevel
 * back on the card. Star changes go through SetStars, which ends a running animation and stores
 * the count; AnimateStars builds on it and then replays that count star by star.
 */
#include "ui/menus/level_card.h"

#include "core/game/audio_controller.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/level_select.h"

namespace zestora {
namespace {

constexpr float firstStarDelay = 0.5f;
constexpr float starInterval = 0.35f;

}  // namespace

ENGINE_COMPONENT(UILevelCard);

void UILevelCard::describe(formats::Fields<UILevelCard>& field) {
    field("levelText", &UILevelCard::levelText);
    field("lockedText", &UILevelCard::lockedText);
    field("highlight", &UILevelCard::highlight);
    field("playMark", &UILevelCard::playMark);
    field("thisSprite", &UILevelCard::thisSprite);
    field("clickListener", &UILevelCard::clickListener);
    field("stars", &UILevelCard::stars);
    field("starsBase", &UILevelCard::starsBase);
}

void UILevelCard::expose(engine::Operations<UILevelCard>& operation) {
    operation("OnLevelSelectButtonClick", &UILevelCard::OnLevelSelectButtonClick);
}

// A card disabled halfway through popStars settles on its full count, as the routine may have
// shown only some of the stars.
void UILevelCard::onDisable() {
    if (starAnimation.isRunning()) {
        SetStars(earnedStars);
    }
}

void UILevelCard::ChangeImage(const engine::Sprite& sprite) {
    thisSprite->sprite = sprite;
}

void UILevelCard::ShowLockedNumber(bool locked) {
    lockedText->setText(levelText->text());
    lockedText->object().setActive(locked);
}

void UILevelCard::ButtonClick(bool interact) {
    clickListener->interactable = interact;
}

void UILevelCard::BaseStarVisibility(bool visible) {
    for (const auto& base : starsBase) {
        base->setActive(visible);
    }
}

void UILevelCard::SetStars(int count) {
    starAnimation.stop();
    // The count is cut to the slots there are, so popStars stays within stars: with three slots, 5
    // becomes 3 and -1 becomes 0.
    earnedStars = std::clamp(count, 0, static_cast<int>(stars.size()));
    showStars(earnedStars);
}

void UILevelCard::showStars(int count) {
    for (int i = 0; i < std::ssize(stars); ++i) {
        stars.at(i)->setActive(i < count);
    }
}

void UILevelCard::AnimateStars(int count) {
    // Comes first, because popStars reads the count stored here.
    SetStars(count);
    starAnimation = startRoutine(popStars());
}

// Clears the stars before bringing them back: two earned stars appear 0.5 s and 0.85 s after the
// start.
engine::Routine UILevelCard::popStars() {
    showStars(0);
    co_await engine::seconds(firstStarDelay);
    for (int i = 0; i < earnedStars; ++i) {
        showStars(i + 1);
        stars.at(i)->get<engine::Animator>().setTrigger("Play");
        uiRoot().playSound(ckAudioController::instance->uiStarsWonLevelSelect.at(i));
        co_await engine::seconds(starInterval);
    }
}

void UILevelCard::OnLevelSelectButtonClick() {
    iLevelSelect->OnLevelSelect(this);
}

bool UILevelCard::LoadLevel() const {
    return UILevelSelect::prepareLevel(currentLevel);
}

}  // namespace zestora
