/*
 * Decides whether today's reward may be picked, and opens and closes its screen over the home
 * screen. Readiness combines the stored time of the last pick, the hour, the claim state of this
 * scene and the sign-in reward. Show follows that answer to the cards or the countdown, both
 * through openScreen, which locks the currency bar and challenge buttons. The ways out, Hide and
 * HideRoot, meet in returnHome, which unlocks them. Generating rewards takes about a second, so
 * start prepares them early and openScreen asks again in case it did not.
 */
#include "liveops/daily_reward_manager.h"

#include "core/config/remote_store.h"
#include "core/game/game_controller.h"
#include "core/ports/hud.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "liveops/daily_challange.h"
#include "liveops/daily_reward_meter.h"
#include "liveops/reward_card.h"
#include "platform/services.h"
#include "ui/framework/shown.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"
#include "ui/menus/home_screen.h"

namespace zestora {

ENGINE_COMPONENT(DailyRewardManager);

namespace {

constexpr std::string_view firstLaunchKey = "FirstLaunchDate";
constexpr float exitSeconds = 0.5f;

// Empty when the preference does not parse as a date; start then writes the current time in its
// place, so the launch date counts from that run.
std::optional<formats::DateTime> firstLaunch() {
    return formats::DateTime::parse(platform::services().preferences.getString(firstLaunchKey));
}

}  // namespace

void DailyRewardManager::RewardsAmountLableColors::describe(formats::Fields<RewardsAmountLableColors>& field) {
    field("coinLableColor", &RewardsAmountLableColors::coinLableColor);
    field("gemLableColor", &RewardsAmountLableColors::gemLableColor);
    field("supplyLableColor", &RewardsAmountLableColors::supplyLableColor);
}

void DailyRewardManager::describe(formats::Fields<DailyRewardManager>& field) {
    field.base<UIBaseProperty>();
    field("dailyHourTime", &DailyRewardManager::dailyHourTime);
    field("DailyRewardPanel", &DailyRewardManager::DailyRewardPanel);
    field("DailyRewardWaitingPanel", &DailyRewardManager::DailyRewardWaitingPanel);
    field("RemainingTime", &DailyRewardManager::RemainingTime);
    field("FirstTimeClaim", &DailyRewardManager::FirstTimeClaim);
    field("tapForRewardText", &DailyRewardManager::tapForRewardText);
    field("closeButtonUpper", &DailyRewardManager::closeButtonUpper);
    field("rewardObject", &DailyRewardManager::rewardObject);
    field("meter", &DailyRewardManager::meter);
    field("refranceImageDC", &DailyRewardManager::refranceImageDC);
    field("refranceImage", &DailyRewardManager::refranceImage);
    field("rewardLableColors", &DailyRewardManager::rewardLableColors);
    field("dailyRewardRemoteData", &DailyRewardManager::dailyRewardRemoteData);
}

void DailyRewardManager::expose(engine::Operations<DailyRewardManager>& operation) {
    operation.base<UIBaseProperty>();
    operation("OnHide", &DailyRewardManager::OnHide);
    operation("OnCloseButtonPress", &DailyRewardManager::OnCloseButtonPress);
    // The countdown panel closes through HideRoot directly, as it has no dealing to stop and no
    // meter to hide.
    operation("OnCloseWaitingPanelButton", &DailyRewardManager::HideRoot);
    operation("OnButtonPress", &DailyRewardManager::OnButtonPress);
    operation("OnWatchAdsForClaim", &DailyRewardManager::OnWatchAdsForClaim);
    operation("OnMissThisOffer", &DailyRewardManager::OnMissThisOffer);
    operation("OnRewardShowButtonPressed", &DailyRewardManager::OnRewardShowButtonPressed);
    operation("DailyRewardHomeButtonStatus", &DailyRewardManager::DailyRewardHomeButtonStatus);
    operation("AfterWatchAdsClaim", &DailyRewardManager::AfterWatchAdsClaim);
    operation("UpdateIt", &DailyRewardManager::UpdateIt);
    operation("RevealOnMeter", &DailyRewardManager::RevealOnMeter);
    operation("SaveRewardData", &DailyRewardManager::SaveRewardData);
}

void DailyRewardManager::onCreate() {
    if (!instance) {
        instance = this;
    }
}

void DailyRewardManager::start() {
    if (!firstLaunch()) {
        platform::services().preferences.setString(firstLaunchKey, engine::now().toString());
    }
    auto remote = readRemote<DailyRewardRemoteData>(ckFireCompleteTask::text("DailyRewardData"));
    if (remote && remote->isComplete()) {
        dailyRewardRemoteData = std::move(*remote);
    }
    // The meter copies its multipliers, speed and delay here, so this has to follow the choice
    // between remote and scene data.
    meter->setUp(dailyRewardRemoteData);
    if (isDailyRewardReady()) {
        prepareRewards();
    }
}

// The hour is counted to its last second, so minutes and seconds are what is left of the present
// hour. With hour 0 at 21:15:30 the result is (0 - 21 + 24) % 24 = 3 hours, 44 minutes and 29
// seconds, shown as 03h  44m.
void DailyRewardManager::GetRemaingTime(int hour, formats::DateTime currentDateTime) {
    countdown = Countdown::to(hour, currentDateTime);
    RemainingTime->setText(fmt::format("{:02}h  {:02}m", countdown.hourCount, countdown.minuteCount));
}

bool DailyRewardManager::CheckDailyRewardStatus() {
    const formats::DateTime now = engine::now();
    const formats::DateTime last = storedTime(lastPickKey);
    GetRemaingTime(dailyHourTime, now);
    // The three tests cover the turn of a month and of a year: 31 January to 1 February passes on
    // the month, 31 December to 1 January on the year. Without a stored pick the time is the
    // earliest one, so a new player passes on the year.
    const bool isAnotherDay = last.day() < now.day() || last.month() < now.month() || last.year() < now.year();
    const bool isLateEnough = now.hour() > dailyHourTime || (now.hour() == dailyHourTime && now.minute() == 0);
    // The claim state closes the reward for the rest of this scene once a card has been claimed,
    // whatever the date says.
    const bool isReady = isAnotherDay && isLateEnough && rewardState == DailyRewardState::NotClaim;
    ckGameController::playerDaya->isDailyRewardReady = isReady;
    return isReady;
}

// The player's flag keeps the plain answer: while a sign-in reward waits, it can be true although
// this returns false.
bool DailyRewardManager::isDailyRewardReady() {
    return CheckDailyRewardStatus() && !ckGameController::controller->isGPGSRewardAvailable;
}

bool DailyRewardManager::CheckIfTodayIsGreaterThanLaunchDate() const {
    const std::optional<formats::DateTime> launch = firstLaunch();
    const formats::DateTime now = engine::now();
    return launch && (launch->day() < now.day() || launch->month() < now.month() ||
                      (launch->year() < now.year() && now.hour() >= dailyHourTime));
}

void DailyRewardManager::Show() {
    if (!isDailyRewardReady()) {
        ShowDailyRewadWatingPanel();
        return;
    }
    openScreen(true);
    uiRoot().playSound(uiRoot().uiAudio.dailyRewardButtonAudio);
    dealing = startRoutine(dealCards());
}

void DailyRewardManager::ShowDailyRewadWatingPanel() {
    openScreen(false);
    uiRoot().playSound(uiRoot().uiAudio.uiPopupIn);
}

void DailyRewardManager::openScreen(bool withCards) {
    // A dealing routine from an earlier opening must not run on while the cards are reset below.
    dealing.stop();
    root->setActive(true);
    HUDButtonInteractable(false);
    ports::hud().hideGemVideoButton();
    DailyRewardPanel->setActive(withCards);
    DailyRewardWaitingPanel->setActive(!withCards);
    root->get<engine::Animator>().setTrigger("In");
    if (withCards) {
        prepareRewards();
        resetCards();
    }
}

void DailyRewardManager::OnCloseButtonPress() {
    cancelInvoke(&DailyRewardManager::OnCloseButtonPress);
    dealing.stop();
    meter->hide();
    HideRoot();
    uiRoot().PlayCommingSoon();
}

void DailyRewardManager::OnHide() {
    root->get<engine::Animator>().setTrigger("Out");
    // Leaves the Out animation half a second to play before the root is hidden and the home screen
    // returns.
    invoke(&DailyRewardManager::Hide, exitSeconds);
}

void DailyRewardManager::Hide() {
    UIBaseProperty::Hide();
    returnHome();
}

void DailyRewardManager::HideRoot() {
    UIBaseProperty::HideRoot();
    returnHome();
    uiRoot().hud->SetHUDGemAdsButton();
}

void DailyRewardManager::returnHome() {
    uiPopups().backPanel->setActive(false);
    HUDButtonInteractable(true);
    uiRoot().homeScreen->ShowRoot();
}

void DailyRewardManager::HUDButtonInteractable(bool isActive) {
    uiRoot().hud->worldHud.enableHudButns(isActive);
    uiRoot().dailyChallange->DailyChallangebutton->interactable = isActive;
}

void DailyRewardManager::DailyRewardHomeButtonStatus() {
    const auto& home = uiRoot().homeScreen;
    // The readiness check stands first so that the player's flag is refreshed even outside the
    // menu. The button is only switched on here, never off.
    if (isDailyRewardReady() && ckGameController::controller->gameState == GameState::Menu && isShown(home)) {
        home->DailyReward->interactable = true;
    }
}

}  // namespace zestora
