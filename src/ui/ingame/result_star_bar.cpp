/*
 * Replays the star bar of the level on the result screen. During the level, noteStarEarned stores
 * the width at which each star belongs; openStarBar then prepares the pictures and goal lines and
 * starts the fill after a delay. growStarBar widens it step by step and lights the stars in order,
 * and the third one sets off the bonus celebration if a bonus was won. Paying that bonus is
 * separate, in payBonus, and does not wait for the bar. resetStarBar clears the stored widths and
 * the progress, so it belongs after one replay and before the next level's first star.
 */
#include "actors/coin_counter.h"
#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/common.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/result_screen.h"

namespace zestora {

namespace {

constexpr float barWidth = 1007;
/// A star lights as the fill touches its edge, this far before its middle.
constexpr float starReach = 88;
constexpr float fillDelay = 0.8f;
constexpr float confettiDelay = 1;
constexpr float bonusCoinDelays[] = {0.6f, 0.8f, 0.9f, 1.0f, 1.1f};

/// Empty where the festival's screen has no such object.
engine::Ref<engine::Object> entry(const UIResultScreen::Objects& objects, int index) {
    // Only the upper end is tested, so the index must not be negative.
    return index < std::ssize(objects) ? objects.at(static_cast<std::size_t>(index)) : nullptr;
}

// Switches the image component and leaves the object itself active.
void showPicture(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) {
        object->get<engine::Image>().setEnabled(shown);
    }
}

void setWidth(const engine::Ref<engine::Object>& fill, float width) {
    if (fill) {
        fill->rect().sizeDelta.x = width;
    }
}

void placeGoalLines(const UIResultScreen::Objects& lines) {
    for (std::size_t star = 0; star < lines.size(); ++star) {
        // A goal of 300 with a pMaxValue of 600 gives a share of 0.5 and a line at 503.5.
        const float share = static_cast<float>(ingame::starGoal(star)) / UIHUD::instance->pMaxValue;
        lines.at(star)->rect().anchoredPosition.x = share * barWidth;
    }
}

}  // namespace

// Converts the slider's value into the result bar's width. With a progress of 50 on a slider
// reaching 100, the star lights at 50 * 10.07 - 88 = 415.5. An index outside the three stars is
// ignored.
void UIResultScreen::noteStarEarned(int index) {
    if (index >= 0 && index < starCount) {
        const IngameHud& levelHud = UIHUD::instance->ingameHud;
        scales.at(static_cast<std::size_t>(index)) =
            levelHud.progressValue * (barWidth / levelHud.starProgressBar->maxValue()) - starReach;
    }
}

void UIResultScreen::resetStarBar() {
    // A fill still waiting for its delay would otherwise start during the next level.
    cancelInvoke(&UIResultScreen::StartPB);
    isPBFill = false;
    curVal = 0;
    maxVal = 0;
    myIndex = 0;
    setWidth(myRect, 0);
    scales.assign(starCount, 0);
    for (int star = 0; star < starCount; ++star) {
        showStar(star, false);
    }
}

void UIResultScreen::openStarBar() {
    ingame::setShown(potVfx, false);
    ingame::setShown(rewardBox, true);
    showPicture(rewardBox, isRewardActive);
    SetStarsObtained(CkCoinCounter::GetStarsValue());
    placeGoalLines(winTotals.starLineFills);
    placeGoalLines(loseTotals.starLineFills);
    // The end is drawn in by the same reach as the widths from noteStarEarned, so the two stay
    // comparable. curVal and myIndex are not reset here; they continue from where resetStarBar
    // left them.
    maxVal = UIHUD::instance->ingameHud.factor - starReach;
    invoke(&UIResultScreen::StartPB, fillDelay);
}

// Activates the objects of the earned stars; their pictures stay off until showStar lights them as
// the fill arrives.
void UIResultScreen::SetStarsObtained(int count) {
    for (int star = 0; star < starCount; ++star) {
        ingame::setShown(entry(starsTouch, star), star < count);
    }
}

// Adds a fixed step per call, so the speed follows the frame rate. With a step of 10, an end of
// 415 and a star at 412, the call that reaches 420 stops the fill and still lights the star,
// because the threshold is tested afterwards. At most one star lights per call, and a threshold of
// 0 holds back the later ones too.
void UIResultScreen::growStarBar() {
    curVal += increamentVal;
    isPBFill = curVal < maxVal;
    setWidth(myRect, curVal);

    const float threshold = myIndex < starCount ? scales.at(static_cast<std::size_t>(myIndex)) : 0;
    if (threshold != 0 && curVal >= threshold) {
        showStar(myIndex++, true);
        if (myIndex == starCount && reward > 0) {
            celebrateBonus();
        }
    }
}

void UIResultScreen::showStar(int index, bool lit) {
    showPicture(entry(starsTouch, index), lit);
    ingame::setShown(entry(stars, index), lit);
    ingame::setShown(entry(vfxStars, index), lit);
}

// Five coins follow the pot's animation, 0.6 to 1.1 seconds later. ResetOnForceNext cancels them
// when the player leaves first.
void UIResultScreen::celebrateBonus() {
    coinRewardType = CoinRewardType::WinReward;
    potAnim->setTrigger("In");
    for (const float delay : bonusCoinDelays) {
        invoke(&UIResultScreen::CoinToHUDResult, delay);
    }
}

void UIResultScreen::payBonus() {
    // Without a bonus, isRewardActive stays as it is, so the bonus can still be won later.
    if (reward > 0) {
        isRewardActive = false;
        ckGameController::UpdateCurrencyAndUI(reward, 0, 0);
        analytics().CoinSourced(reward, "LEVEL_BONUS_REWARD");
    }
}

engine::Routine UIResultScreen::ResultStarsDisplay(int starsEarned) {
    // Reset before the wait, so that DisableEffects begins at the first star again.
    starIndex = 0;
    co_await engine::seconds(confettiDelay);
    if (starsEarned > 0) {
        ShowConfettiEffects();
    }
}

void UIResultScreen::ShowConfettiEffects() {
    for (const auto& shower : confetti) {
        shower->object().setActive(true);
        shower->setAnimation("animation", false);
    }
}

void UIResultScreen::SetStars() {
    UIHUD::instance->ingameHud.SetStarsObtained(CkCoinCounter::GetStarsValue());
}

// Shows the final state at once, without the fill: with 2 earned, entries 0 and 1 are shown and 2
// is hidden.
void UIResultScreen::SetStars(int earned) {
    for (int star = 0; star < starCount; ++star) {
        ingame::setShown(entry(stars, star), star < earned);
        ingame::setShown(entry(vfxStars, star), star < earned);
    }
}

// Each call hides the next effect in turn; past the end of the list, entry yields an empty
// reference.
void UIResultScreen::DisableEffects() {
    ingame::setShown(entry(vfxStars, starIndex++), false);
}

void UIResultScreen::PlayLevelWinEffect() {
    ingame::setShown(vfxHoliLevelWin, true);
    uiRoot().playSound(uiRoot().uiAudio.levelCompletionScreen);
}

}  // namespace zestora
