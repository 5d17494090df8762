/*
 * Runs the level clock, the head start clock and the star bar. The level clock is a routine that
 * ticks only in play, waits through a pause, and at zero either offers to continue or ends the
 * time. `SetUIStars` scales the bar and places its star lines, after which `StartSmoothProgress`
 * lets the fill follow the coins. `OnGameOver` stops the fill and the head start and resets the
 * bar, while the level clock ends by itself once the game state changes.
 */
#include "actors/power_up_controller.h"
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "core/ports/tutorial.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/common.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/pause.h"
#include "ui/ingame/tutorial/tutorial.h"

namespace zestora {

namespace {

constexpr float noTimeLeft = 0.01f;
constexpr int rushSeconds = 30;
constexpr int headStartWarningSeconds = 5;
constexpr float leastSecondsForPause = 2;
constexpr float secondsKeptDuringOffer = 0.5f;
constexpr float coinPulseDelay = 0.2f;
constexpr float threeStarPercentOfBar = 80;

GameState gameState() {
    return ckGameController::controller->gameState;
}

/// Shows a clock's whole seconds, and returns them.
int showClock(IngameHud& view, engine::Text& clock, float time) {
    const int whole = static_cast<int>(time);
    view.minutes = whole / 60;
    view.seconds = whole % 60;
    clock.setText(ingame::clockText(whole));
    return whole;
}

}  // namespace

// While a countdown runs, only the remaining time is replaced; `itotalTimeforLvl` keeps the time
// with which the countdown began.
void UIHUD::startTimer(float totalTimeInSeconds) {
    ingameHud.setProgressTimerLimit();
    ingameHud.time = totalTimeInSeconds;
    if (!isRoutineStarted) {
        ingameHud.firstTrackOver = false;
        itotalTimeforLvl = totalTimeInSeconds;
        ResumeTimer();
    }
}

// 2 minutes and 30 seconds become 150. Unlike the other overload, this one leaves
// `itotalTimeforLvl` and `firstTrackOver` as they are.
void UIHUD::startTimer(int minutes, int seconds) {
    ingameHud.time = static_cast<float>(seconds + 60 * minutes);
    ingameHud.setProgressTimerLimit();
    if (!isRoutineStarted) {
        ResumeTimer();
    }
}

void UIHUD::ResumeTimer() {
    // `StopTimer` lowers the flag but does not touch the routine. Stopping the old one here keeps
    // two routines from both taking time off the same clock.
    countdown.stop();
    isRoutineStarted = true;
    countdown = startRoutine(countDown());
}

engine::Routine UIHUD::countDown() {
    ingameHud.setProgressTimerLimit();
    ingameHud.isTimerWentToRed = false;

    while (gameState() == GameState::InGame || gameState() == GameState::Pause) {
        // During a pause or the trash tutorial the loop stays alive but takes no time off.
        if (gameState() == GameState::InGame && !ports::tutorial().isTrashTutorial) {
            if (ingameHud.time >= noTimeLeft) {
                tickCountdown();
            } else if (!ingameHud.timerOnce) {
                if (offerToContinue()) {
                    // Leaves without the clean-up below, so the clock keeps its text and colour
                    // during the offer. `ResumeTimer` then starts a fresh routine.
                    co_return;
                }
                ingameHud.TimeOver();
            }
        }
        co_await engine::nextFrame();
    }

    // The in-game tutorial keeps the clock text as it was; every other state that ends the loop
    // sets it to "00:00".
    if (gameState() != GameState::TutorialIngame) {
        ingameHud.timerText->setText(ingame::clockText(0));
    }
    ingameHud.setTimerColorRed(false);
    StopTimer();
}

void UIHUD::tickCountdown() {
    ingameHud.time -= engine::deltaTime();
    // The clock cuts off fractions, so the rush begins just below 31 s: 30.9 is shown as 30. A
    // last step slightly below zero, such as -0.01, still reads "00:00".
    const bool isRush = showClock(ingameHud, *ingameHud.timerText, ingameHud.time) <= rushSeconds;
    ingameHud.setTimerColorRed(isRush);
    // The colour follows the time in each frame, but the rush is announced once per countdown,
    // even if added time lifts the clock above 30 s and it falls again.
    if (isRush && !ingameHud.isTimerWentToRed) {
        ingameHud.isTimerWentToRed = true;
        IngameHud::UpdateRush();
    }
}

bool UIHUD::offerToContinue() {
    // A level that is already ending gets no offer, and the second check is then not even made.
    if (ckGameController::controller->isLevelEndPending() || !uiRoot().CheckForContiniuePopUP()) {
        return false;
    }
    // Half a second lies above `noTimeLeft`, so a resumed countdown ticks first and does not run
    // straight into the time-out branch.
    ingameHud.time = secondsKeptDuringOffer;
    StopTimer();
    uiRoot().OpenContinuePopup();
    IngameHud::PauseGameForContinue();
    return true;
}

void UIHUD::StartHeadStart() {
    ingameHud.headStartPanel->setActive(true);
    headStart.stop();
    headStart = startRoutine(countHeadStart());
}

engine::Routine UIHUD::countHeadStart() {
    const engine::Ref<engine::Animator> warning = ingameHud.headStartGreenEffect->get<engine::Animator>();
    ingameHud.time_headStart = static_cast<float>(ckGameController::controller->PowerUpHeadStartTime);
    warning->setEnabled(false);
    ingameHud.headStartGreenEffect->setActive(true);

    while (ingameHud.time_headStart >= noTimeLeft) {
        ingameHud.time_headStart -= engine::deltaTime();
        // Both clocks write `minutes` and `seconds` of the same HUD, so those fields hold
        // whichever was shown last. The warning starts just below 6 s, as 5.9 counts as 5.
        if (showClock(ingameHud, *ingameHud.headSrartTimerText, ingameHud.time_headStart) <= headStartWarningSeconds) {
            warning->setEnabled(true);
        }
        co_await engine::nextFrame();
    }
    ingameHud.headStartGreenEffect->setActive(false);
    ingameHud.headStartPanel->setActive(false);
}

void UIHUD::StopHeadStart() {
    ckPowerUpController::instance->isHeadStart = false;
    ingameHud.headStartPanel->setActive(false);
    ingameHud.headStartGreenEffect->setActive(false);
    // This is what ends a running head start routine: at its next check it finds 0 below
    // `noTimeLeft` and leaves its loop.
    ingameHud.time_headStart = 0;
}

void UIHUD::SetUIStars() {
    engine::Slider& scale = *ingameHud.starProgressBar;
    // Puts the third star at 80 percent of the bar. A goal of 200 coins gives a maximum of 200 *
    // 100 / 80 = 250.
    pMaxProgressValue = static_cast<float>(LevelConfigure::ThreeStarCoinsValue() * 100) / threeStarPercentOfBar;
    scale.setMaxValue(pMaxProgressValue);

    for (std::size_t star = 0; star < ingameHud.lineFills.size(); ++star) {
        // The slider serves as a ruler: setting it to a star's goal moves the handle there, and
        // the line copies the handle's horizontal anchors at full height. The maximum must be set
        // before this, and the value is put back to 0 afterwards.
        scale.setValue(static_cast<float>(ingame::starGoal(star)));
        const engine::Rect& handle = ingameHud.handleObj->rect();
        engine::Rect& line = ingameHud.lineFills.at(star)->rect();
        line.anchorMin = {handle.anchorMin.x, 0};
        line.anchorMax = {handle.anchorMax.x, 1};
    }
    scale.setValue(0);
}

void UIHUD::StartSmoothProgress() {
    // Repeated calls are harmless, since two fill routines would move the bar twice in a frame.
    if (!progressCoroutine.isRunning()) {
        progressCoroutine = startRoutine(fillStarBar());
    }
}

engine::Routine UIHUD::fillStarBar() {
    while (true) {
        // Turns coins into a width: 125 coins of a maximum of 250 give half of `fullFillWidth`.
        // Each frame then covers a part of the remaining gap, so the fill slows as it gets near.
        ingameHud.factor = ingameHud.progressValue * (IngameHud::fullFillWidth / ingameHud.starProgressBar->maxValue());
        float& width = ingameHud.progressHud->rect().sizeDelta.x;
        width = engine::lerp(width, ingameHud.factor, ingameHud.progressSpeed * engine::deltaTime());
        co_await engine::nextFrame();
    }
}

void UIHUD::PlayInGameFeedback() {
    invoke(&UIHUD::IngameCoinFeedback, coinPulseDelay);
}

void UIHUD::IngameCoinFeedback() {
    ingameHud.PlayAnimation(ingameHud.coinIcon);
}

void UIHUD::onPauseButtonClicked() {
    // A pause between the level's end and its result would lose the result.
    if (uiRoot().tutorial->root->isActiveSelf() || gameState() != GameState::InGame ||
        ingameHud.time < leastSecondsForPause || ckGameController::controller->isLevelEndPending()) {
        return;
    }
    ingame::showForcedAd(InterstitialPointName::PAUSEBUTTON);
    uiPopups().pausemenu->Show();
    ckGameController::ChangeState(GameState::Pause);
}

void UIHUD::InteractPauseButton(bool value) {
    ingameHud.pauseButton->get<engine::Button>().interactable = value;
}

void UIHUD::RresetTime() {
    uiPopups().pausemenu->onResumeButtonClicked();
    // Set after resuming, so the countdown finds no time left in its next frame in play and takes
    // the time-out branch.
    ingameHud.time = 0;
}

void UIHUD::OnGameOver() {
    ingameHud.setTimerColorRed(false);
    pMaxValue = ingameHud.starProgressBar->maxValue();
    ingameHud.starProgressBar->setValue(0);
    progressCoroutine.stop();
    StopHeadStart();
    // Undoes a lock that may have been set during the level, so the next one starts with a button
    // that can be pressed.
    InteractPauseButton(true);
}

}  // namespace zestora
