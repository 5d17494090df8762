/*
 * Opens the result of a finished level, fills in its figures and closes it again. ShowWinScreen
 * accepts the report of the end and schedules WinActions, which ends the game state, runs Show,
 * chooses the win or the lose view by the stars earned and then has the result recorded. Show
 * comes before the record, so the totals set by takeScore are already this level's by then. After
 * that, update drives the star bar and the second counter frame by frame. The screen goes away
 * through close, cover or TempHide, which each bring back the background that Show and uncover
 * switch off.
 */
#include "ui/ingame/result_screen.h"

#include "actors/coin_counter.h"
#include "actors/customers/customer_gc.h"
#include "actors/customers/customer_generator.h"
#include "core/game/audio_controller.h"
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "core/ports/live_ops.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/framework/feedback.h"
#include "ui/framework/ui_root.h"
#include "ui/framework/widgets/animate.h"
#include "ui/ingame/common.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/tutorial/tutorial.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(UIResultScreen);

namespace {

constexpr float openingDelay = 0.2f;

// An unset reference is skipped, so a screen that lacks one of the buttons can still run
// ChangeInteractable.
void setInteractable(const engine::Ref<engine::Object>& button, bool on) {
    if (button) {
        button->get<engine::Button>().interactable = on;
    }
}

// A level can end while the trash lesson is still running. The flag is cleared here, so a second
// call finds nothing to end.
void abandonTrashLesson() {
    UItutorial& overlay = *uiRoot().tutorial;
    if (overlay.isTrashTutorial) {
        overlay.ForceFinishTutorial();
        overlay.isTrashTutorial = false;
        ports::lessons().ReactivateTrashObjects();
    }
}

// Three stars count for both tasks: with 3 earned, the first task advances by 3 and the second by
// 1. With 2 earned, only the first is told.
void reportStarTasks(int earned) {
    ports::dailyTasks().checkDailyTask(DailyTaskName::earnStars, earned);
    if (earned == UIResultScreen::starCount) {
        ports::dailyTasks().checkDailyTask(DailyTaskName::earn3Stars, 1);
    }
}

}  // namespace

void UIResultScreen::Totals::describe(formats::Fields<Totals>& field) {
    field("txLevelNumber", &Totals::txLevelNumber);
    field("coinsEarned", &Totals::coinsEarned);
    field("tipsEarned", &Totals::tipsEarned);
    field("coinsTxt", &Totals::coinsTxt);
    field("timeLeft", &Totals::timeLeft);
    field("customerServed", &Totals::customerServed);
    field("starLineFills", &Totals::starLineFills);
}

// Lists the references and the tuning values, each under its member's name. Running state such as
// totalCoins, curVal or resultNumber is left out.
void UIResultScreen::describe(formats::Fields<UIResultScreen>& field) {
    field.base<UIBaseProperty>();
    field("gameWinObject", &UIResultScreen::gameWinObject);
    field("gameLoseObject", &UIResultScreen::gameLoseObject);
    field("winTotals", &UIResultScreen::winTotals);
    field("loseTotals", &UIResultScreen::loseTotals);
    field("winChef", &UIResultScreen::winChef);
    field("winAnimationName", &UIResultScreen::winAnimationName);
    field("confetti", &UIResultScreen::confetti);
    field("vfxHoliLevelWin", &UIResultScreen::vfxHoliLevelWin);
    field("homeButton", &UIResultScreen::homeButton);
    field("replayButtonObject", &UIResultScreen::replayButtonObject);
    field("nextButtonObject", &UIResultScreen::nextButtonObject);
    field("reward2XButton", &UIResultScreen::reward2XButton);
    field("reward2Xvalue", &UIResultScreen::reward2Xvalue);
    field("loseNavigations", &UIResultScreen::loseNavigations);
    field("starsTouch", &UIResultScreen::starsTouch);
    field("stars", &UIResultScreen::stars);
    field("vfxStars", &UIResultScreen::vfxStars);
    field("myRect", &UIResultScreen::myRect);
    field("increamentVal", &UIResultScreen::increamentVal);
    field("rewardBox", &UIResultScreen::rewardBox);
    field("rewardBoxReferance", &UIResultScreen::rewardBoxReferance);
    field("potAnim", &UIResultScreen::potAnim);
    field("potVfx", &UIResultScreen::potVfx);
    field("Re_coins", &UIResultScreen::Re_coins);
    field("Re_coins_Lose", &UIResultScreen::Re_coins_Lose);
    field("Re_supply", &UIResultScreen::Re_supply);
    field("chestBoxObject", &UIResultScreen::chestBoxObject);
    field("chestBoxEff", &UIResultScreen::chestBoxEff);
    field("chestGraphics", &UIResultScreen::chestGraphics);
    field("coinsRewardObject", &UIResultScreen::coinsRewardObject);
    field("supplyRewardObject", &UIResultScreen::supplyRewardObject);
    field("speed", &UIResultScreen::speed);
}

// Several message names differ from their methods: "Hide" runs close, not the inherited Hide,
// because the background and the buttons have to be restored as well. The casts on SetStars each
// pick one overload, as a bare member pointer would be ambiguous.
void UIResultScreen::expose(engine::Operations<UIResultScreen>& operation) {
    operation.base<UIBaseProperty>();
    operation("Hide", &UIResultScreen::close);
    operation("HideRoot", &UIResultScreen::cover);
    operation("ShowRoot", &UIResultScreen::uncover);
    operation("SetStars", static_cast<void (UIResultScreen::*)()>(&UIResultScreen::SetStars));
    operation("SetStarsEarned", static_cast<void (UIResultScreen::*)(int)>(&UIResultScreen::SetStars));
    operation("TempHide", &UIResultScreen::TempHide);
    operation("DisableEffects", &UIResultScreen::DisableEffects);
    operation("PlayLevelWinEffect", &UIResultScreen::PlayLevelWinEffect);
    operation("StartCounter", &UIResultScreen::StartCounter);
    operation("OnDoubleReward", &UIResultScreen::OnDoubleReward);
    operation("AddDoubleReward", &UIResultScreen::AddDoubleReward);
    operation("WatchAdButton2X", &UIResultScreen::WatchAdButton2X);
    operation("HideLoadingBar", &UIResultScreen::HideLoadingBar);
    operation("ShowChestForReward", &UIResultScreen::ShowChestForReward);
    operation("OnNextButton", &UIResultScreen::OnNextButton);
    operation("onLoseNextButtonPressed", &UIResultScreen::onLoseNextButtonPressed);
    operation("onRestartButtonPressed", &UIResultScreen::onRestartButtonPressed);
    operation("onHomeButtonPressed", &UIResultScreen::onHomeButtonPressed);
    operation("ShowDailyChallengeTut", &UIResultScreen::ShowDailyChallengeTut);
}

// The choice is made anew at each call, so a reference kept while the kitchen changes may point to
// the wrong screen.
UIResultScreen& UIResultScreen::inUse() {
    return ingame::isFestival() ? *uiRoot().holiUIResultScreen : *uiRoot().resultScreen;
}

// growStarBar clears isPBFill itself once the fill is complete. What Counter returns is not needed
// here.
void UIResultScreen::update() {
    if (isPBFill) {
        growStarBar();
    }
    if (isUpdateCounter) {
        Counter();
    }
}

void UIResultScreen::ShowWinScreen() {
    // The state stays InGame until WinActions runs, so the state alone would let a second report
    // through during the delay; isInvoking covers that gap.
    if (!ckGameController::controller->isGameStateInGame() || isInvoking(&UIResultScreen::WinActions)) {
        return;
    }
    invoke(&UIResultScreen::WinActions, openingDelay);
    winChef->setAnimation(winAnimationName);
    LoseNavigation();
}

void UIResultScreen::WinActions() {
    ingame::showForcedAd(InterstitialPointName::BEFORERESULTSCREEN);
    ckGameController::ChangeState(GameState::End);
    Show();
    abandonTrashLesson();

    const int earned = CkCoinCounter::GetStarsValue();
    // One star is enough for a win; only a result of zero stars opens the lose view.
    IsGameWin(earned > 0);
    if (earned > 0) {
        reportStarTasks(earned);
    } else {
        // Show has called Disable on these buttons, so they can only be popped in after it.
        loseNavigations->PopButton();
    }
    SetLevelEndScreenData();

    // Storing the level rebuilds the market, whose cards bring the whole currency bar back.
    UIHUD::instance->worldHud.showCoinsOnly();
}

// Exactly one view is active afterwards. Show has filled both, so the choice can wait until now.
void UIResultScreen::IsGameWin(bool isWin) {
    gameWinObject->setActive(isWin);
    gameLoseObject->setActive(!isWin);
    const ckAudioController& audio = *ckAudioController::instance;
    uiRoot().playSound(isWin ? audio.uiGameEnd : audio.uiGameLose);
}

void UIResultScreen::Show() {
    const WorldMapHud& currencyBar = UIHUD::instance->worldHud;
    currencyBar.gemVideoRoot->setActive(false);
    currencyBar.showCoinsOnly();

    // OnDoubleReward hides this button, so each new result has to bring it back.
    reward2XButton->setActive(true);
    coinRewardType = CoinRewardType::None;
    EnableButton(false);
    loseNavigations->Disable();
    ingame::setShown(vfxHoliLevelWin, false);
    for (const auto& shower : confetti) {
        shower->object().setActive(false);
    }

    // takeScore has to run first, because showTotals only reads the figures it sets. Both views
    // are filled, since the winning one is chosen later, in IsGameWin.
    takeScore();
    showTotals(winTotals);
    showTotals(loseTotals);
    openStarBar();

    uiRoot().backGround->setActive(false);
    UIBaseProperty::Show();
    ckGameController::DoBlur(true);
    PlayNavigation();
    // The customers are recycled after showTotals has read their counts from the generator.
    ckCustomerGC::RecycleCustomer();
}

// Splits the score into tips and the rest. With a score of 120, tips of 30 and a trashVal of 50,
// the rows show 90 and 30 and the total is 120. With a score of 40 and tips of 10, the rows still
// show 30 and 10, but the total is 0 because 40 is below 50. A score equal to trashVal is kept.
// Should the tips exceed the score, the rest is held at 0.
void UIResultScreen::takeScore() {
    const int score = CkCoinCounter::LevelCoinScore;
    tips = CkCoinCounter::LevelTipsScore;
    coinsWithoutTip = std::max(score - tips, 0);
    totalCoins = score < UIFeedback::instance->trashVal ? 0 : score;
}

void UIResultScreen::showTotals(const Totals& view) const {
    view.txLevelNumber->setText(fmt::format("LEVEL {}", ingame::currentLevelNumber()));
    view.coinsEarned->setText(std::to_string(totalCoins));
    view.tipsEarned->setText(std::to_string(tips));
    view.coinsTxt->setText(std::to_string(coinsWithoutTip));
    // The cast drops the fraction of a second, so 59.9 is shown as 59.
    view.timeLeft->setText(ingame::clockText(static_cast<int>(UIHUD::instance->ingameHud.time)));

    // A lesson's customer and a premium item's come on top of the level's own: count everyone who came, so that a
    // customer who left unserved is never hidden behind one of theirs.
    const auto& guests = *ckCustomerGenerator::cGenerator;
    const int served = guests.getTotalNumberOfCustomerServed();
    const int expected = LevelConfigure::instance->currentLevel.totalNumberOfCustomersToServe;
    // With 10 expected, 12 arrived and 11 served, the text is 11/12; with 10 expected and 7
    // arrived and served, it is 7/10. Including served keeps the first number from exceeding the
    // second.
    const int came = std::max({expected, guests.getTotalNumberOfCustomerApperd(), served});
    view.customerServed->setText(fmt::format("{}/{}", served, came));
}

void UIResultScreen::PlayNavigation() {
    if (const auto buttons = object().findInChildren<UIAnimate>()) {
        buttons->PopButton();
    }
}

// Used where the result is left behind for the home screen, a replay, a newly unlocked cuisine or
// the beginner's next level. Unlike cover, it does not touch the blur.
void UIResultScreen::close() {
    UIBaseProperty::Hide();
    uiRoot().backGround->setActive(true);
    ChangeInteractable(true);
}

// Used when the market, the level select or the festival map has been opened in place of this
// screen; the blur is kept on.
void UIResultScreen::cover() {
    UIBaseProperty::HideRoot();
    ckGameController::DoBlur(true);
    uiRoot().backGround->setActive(true);
    ChangeInteractable(true);
}

// Brings the same result back without Show, so the figures are not taken again and the star bar
// does not restart. The star and pot effects are switched off before the root returns.
void UIResultScreen::uncover() {
    for (const auto& effect : vfxStars) {
        effect->setActive(false);
    }
    ingame::setShown(potVfx, false);
    uiRoot().backGround->setActive(false);
    UIBaseProperty::ShowRoot();
    ckGameController::DoBlur(true);
    PlayNavigation();
}

// Unlike cover, this leaves the blur and the buttons as they are.
void UIResultScreen::TempHide() {
    DeactivateRoot();
    uiRoot().backGround->setActive(true);
}

// The argument decides only whether the buttons are seen. They are made to answer in both cases,
// so a button shown later needs no further call.
void UIResultScreen::EnableButton(bool isActive) {
    for (const auto& button : {homeButton, replayButtonObject, nextButtonObject}) {
        ingame::setShown(button, isActive);
    }
    ChangeInteractable(true);
}

// The home button has a condition of its own: true does not enable it while mayGoHome refuses.
void UIResultScreen::ChangeInteractable(bool value) {
    setInteractable(homeButton, value && ingame::mayGoHome());
    setInteractable(replayButtonObject, value);
    setInteractable(nextButtonObject, value);
}

void UIResultScreen::LoseNavigation() {
    UIHUD::instance->worldHud.enablePlusButtons(true);
    ports::dailyTasks().enableDailyButton();
}

}  // namespace zestora
