/*
 * Runs the level's on-screen display: clock, customer count, star bar, and the offer to play on
 * after time runs out. Show lays out the star goals and resets leftovers when the view was hidden.
 * During play, callers push values in through the setters, while UIHUD's routines animate the bar
 * and run the timer. When time ends, TimeOver reports to the game controller. PauseGameForContinue
 * stops the timer and enters the pause state, and ContinueGame undoes both, either directly or
 * after a rewarded video.
 */
#include "ui/ingame/ingame_hud.h"

#include "analytics/analytics_manager.h"
#include "core/game/audio_controller.h"
#include "core/game/game_controller.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "online/online_screens.h"
#include "online/third_party_controller.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/common.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/result_screen.h"
#include "ui/ingame/tutorial/tutorial.h"

#include <algorithm>

namespace zestora {

// The keys are strings separate from the member names, so renaming a member need not touch its
// key. Running state such as time and progressValue is not listed.
void IngameHud::describe(formats::Fields<IngameHud>& field) {
    field.base<ckUI::UIProperty>();
    field("timerText", &IngameHud::timerText);
    field("timerRoot", &IngameHud::timerRoot);
    field("timerBase", &IngameHud::timerBase);
    field("rushHourEffect", &IngameHud::rushHourEffect);
    field("customerCount", &IngameHud::customerCount);
    field("starProgressBar", &IngameHud::starProgressBar);
    field("handleObj", &IngameHud::handleObj);
    field("lineFills", &IngameHud::lineFills);
    field("progressHud", &IngameHud::progressHud);
    field("progressLine", &IngameHud::progressLine);
    field("goalTexts", &IngameHud::goalTexts);
    field("starsFill", &IngameHud::starsFill);
    field("headStartPanel", &IngameHud::headStartPanel);
    field("headSrartTimerText", &IngameHud::headSrartTimerText);
    field("headStartGreenEffect", &IngameHud::headStartGreenEffect);
    field("pauseButton", &IngameHud::pauseButton);
    field("coinIcon", &IngameHud::coinIcon);
    field("coinsText", &IngameHud::coinsText);
    field("imageWidth", &IngameHud::imageWidth);
    field("progressSpeed", &IngameHud::progressSpeed);
}

void IngameHud::Show() {
    // A lesson that turns into regular play shows the view again, and keeps the stars that it has earned.
    if (!root->isActiveSelf()) {
        // The root's state has to be read before the base class shows the view, because afterwards
        // a new level and a repeated Show would look alike.
        beginLevel();
    }
    UIProperty::Show();

    UIHUD& hud = *UIHUD::instance;
    hud.SetUIStars();
    for (std::size_t star = 0; star < progressLine.size(); ++star) {
        const int goal = ingame::starGoal(star);
        // A goal's share of the maximum becomes its share of the scale: goal 150 of 300 gives 0.5
        // * 267.07, about 133.5. Each progressLine entry needs a goalTexts entry, as at() throws
        // past the end.
        progressLine.at(star)->rect().anchoredPosition.x =
            static_cast<float>(goal) / hud.pMaxProgressValue * imageWidth;
        goalTexts.at(star)->setText(std::to_string(goal));
    }
}

/// Forgets what the last level left behind, however it ended.
void IngameHud::beginLevel() {
    continueClickedCount = 0;
    progressHud->rect().sizeDelta.x = 0;
    uiRoot().resultScreen->resetStarBar();
}

void IngameHud::SetBeforeLevelStart(int customers, int totalTime) const {
    SetCustomerCount(customers);
    timerText->setText(ingame::clockText(totalTime));
}

void IngameHud::SetCustomerCount(int count) const {
    customerCount->setText(fmt::format(" {}", count));
}

void IngameHud::SetStarProgress(float value) {
    // Only the bar's value is capped. With a maximum of 300, a value of 320.7 stores 300 but the
    // text reads 320.
    progressValue = std::min(starProgressBar->maxValue(), value);
    coinsText->setText(std::to_string(static_cast<int>(value)));
    UIHUD::instance->StartSmoothProgress();
}

void IngameHud::SetStarsObtained(int count) const {
    // A count of 2 lights the icons at indices 0 and 1 and turns the rest off.
    for (int star = 0; const auto& icon : starsFill) {
        icon->setActive(star++ < count);
    }
    for (const auto& effect : uiRoot().resultScreen->vfxStars) {
        effect->setActive(true);
    }
}

void IngameHud::PlayAnimation(const engine::Ref<engine::Object>& tRoot) const {
    if (root->isActiveSelf()) {
        ingame::trigger(tRoot, "Play");
    }
}

void IngameHud::setTimerColorRed(bool iscolored) const {
    auto& animator = timerRoot->get<engine::Animator>();
    // The trigger is set only from the opposite clip, so repeating a call while the timer is
    // already red does not queue another one.
    if (animator.currentClip() == (iscolored ? "Default" : "TimerAnim")) {
        animator.setTrigger(iscolored ? "Play" : "Stop");
    }
    timerBase->setActive(iscolored);
    rushHourEffect->setActive(iscolored);
}

void IngameHud::setProgressTimerLimit() {
    timerOnce = false;
    setTimerColorRed(true);
}

void IngameHud::TimeOver() {
    timerText->setText(ingame::clockText(0));
    setTimerColorRed(false);
    ckGameController::controller->ReportTimeOver();
    timerOnce = true;
    // Cleared together with the red look, so the flag and the picture agree if the countdown goes
    // on.
    isTimerWentToRed = false;
}

void IngameHud::UpdateRush() {
    ckAudioController::instance->StartInGameRush();
}

void IngameHud::isFirstTrackOver(float timeLeft) {
    ckAudioController& audio = *ckAudioController::instance;
    // Compares elapsed time without computing it: with 120 seconds in total and a 40-second
    // opening track, the change comes once less than 80 are left. The flag stops seconds added by
    // a continue from starting the track again.
    if (!firstTrackOver && UIHUD::instance->itotalTimeforLvl > audio.SlowTrackSeconds() + timeLeft) {
        audio.StartInGameMiddle();
        firstTrackOver = true;
    }
}

void IngameHud::PauseGameForContinue() {
    if (!uiRoot().tutorial->root->isActiveSelf()) {
        UIHUD::instance->StopTimer();
        ckGameController::ChangeState(GameState::Pause);
    }
}

void IngameHud::ContinueGame() {
    engine::setTimeScale(1);
    // The seconds are added before the timer resumes, so it never runs on the spent value.
    time += static_cast<float>(uiRoot().continueSec);
    ckGameController::controller->gameState = GameState::InGame;
    ++continueClickedCount;
    UIHUD::instance->ResumeTimer();
    uiRoot().hideContinuePopup();
    ++ckGameController::playerDaya->continueDailyCap;
}

void IngameHud::OnWatchAd() {
    if (!onlineScreens::requireInternet()) {
        return;
    }
    ThirdPartyController::Instance()->ShowVideoAd(PointName::Continue_Screen, {},
                                                  UIHUD::instance->whileAlive([this] { RewardVideoCompleted(); }), {});
}

void IngameHud::RewardVideoCompleted() {
    // The reward comes a moment after the video. By then the offer may have been paid for or declined.
    if (!uiRoot().isContinuePopupExist) {
        return;
    }
    ContinueGame();
    analytics().SetOnlineVideoAdComplete("Continue_Screen", 0, 0, 0, 0, "NA");
    analytics().LevelContinue(0, true);
}

}  // namespace zestora
