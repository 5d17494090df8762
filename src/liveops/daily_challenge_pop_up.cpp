/*
 * Shows the three challenge slots and passes the player's taps on to the operation manager, which
 * comes back through methods such as `showQuest` and `offerReroll`. Task contents come from the
 * controller's shared `dailyData`, prices and switches from its remote record. Opening and closing
 * also adjust the screens around the board: the market's close button, the gem video button and
 * the challenge button. Before a purchase starts, the handlers set `isExtraTask`, and for an extra
 * task the manager's `buttonId` as well, because the manager's calls do not carry the slot.
 */
#include "liveops/daily_challenge_pop_up.h"

#include "analytics/analytics_manager.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/ports/hud.h"
#include "economy/iap_data.h"
#include "economy/insufficient_gems_popup.h"
#include "economy/market.h"
#include "engine/anim/particles.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "liveops/daily_challange.h"
#include "liveops/daily_challenge_card.h"
#include "liveops/daily_challenge_controller.h"
#include "liveops/holi_level.h"
#include "liveops/operation_manager.h"
#include "platform/services.h"
#include "ui/framework/shown.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"

namespace zestora {

ENGINE_COMPONENT(UIDailyChallengePopUp);

namespace {

// Two separate one-time marks: the first guards the analytics event for the first showing, however
// it came about, the second the single automatic opening that introduces the challenges.
constexpr std::string_view everShownKey = "isDailyChallengeTutorail";
constexpr std::string_view everShownUnaskedKey = "firstTime";
constexpr int introductionLevel = 6;
constexpr int quietNorthernLevel = 10;  ///< has a lesson of its own
constexpr float closeDelay = 0.01f;

dcOperationManager& manager() {
    return *dcOperationManager::instance;
}

/// The board lies over the market's panel, close button beside close button: only the board's may show.
void showMarketClose(bool isVisible) {
    // The market reference may be empty, in which case there is no button to switch.
    if (const engine::Ref<UIMarket>& market = uiRoot().market) {
        market->closeBtn->object().setActive(isVisible);
    }
}

const DailyChallengeData& rules() {
    return ckDailyChallengeController::instace->dailyChallengeData;
}

// Tests whether the key exists, not its value, and writes it before reporting, so later showings
// send nothing while the preferences are kept.
void reportFirstShowing() {
    formats::Preferences& preferences = platform::services().preferences;
    if (!preferences.hasKey(everShownKey)) {
        preferences.setInt(everShownKey, 1);
        analytics().setScreenEvent(Screens::Daily_Challenges_Unlocked_Tutorial);
    }
}

}  // namespace

void UIDailyChallengePopUp::describe(formats::Fields<UIDailyChallengePopUp>& field) {
    field.base<UIMonoProperty>();
    field("cards", &UIDailyChallengePopUp::cards);
    field("chestTimmer", &UIDailyChallengePopUp::chestTimmer);
    field("reRollPopup", &UIDailyChallengePopUp::reRollPopup);
    field("reRollCountLabel", &UIDailyChallengePopUp::reRollCountLabel);
    field("gemValueReRoll", &UIDailyChallengePopUp::gemValueReRoll);
    field("oORPopup", &UIDailyChallengePopUp::oORPopup);
    field("oORTime", &UIDailyChallengePopUp::oORTime);
    field("oOGPopup", &UIDailyChallengePopUp::oOGPopup);
    field("gemValueOOG", &UIDailyChallengePopUp::gemValueOOG);
    field("congratsPopup", &UIDailyChallengePopUp::congratsPopup);
}

// These strings are the names by which the operations are called, so they need not match the
// methods. Two of them lead to the same `Show`.
void UIDailyChallengePopUp::expose(engine::Operations<UIDailyChallengePopUp>& operation) {
    operation.base<UIMonoProperty>();
    operation("OnClose", &UIDailyChallengePopUp::OnClose);
    operation("OnDailyChallengeClick", &UIDailyChallengePopUp::OnDailyChallengeClick);
    operation("checkforDCForcePopup", &UIDailyChallengePopUp::checkforDCForcePopup);
    operation("ShowDailyChallengePopUp", &UIDailyChallengePopUp::Show);
    operation("ShowDailyChallegeTimeBased", &UIDailyChallengePopUp::Show);
    operation("ClaimTaskButton", &UIDailyChallengePopUp::ClaimTaskButton);
    operation("ReRoll", &UIDailyChallengePopUp::ReRoll);
    operation("WatchAdReRoll", &UIDailyChallengePopUp::WatchAdReRoll);
    operation("GemBuyReRoll", &UIDailyChallengePopUp::GemBuyReRoll);
    operation("WatchAdExtraTask", &UIDailyChallengePopUp::WatchAdExtraTask);
    operation("GemBuyExtraTask", &UIDailyChallengePopUp::GemBuyExtraTask);
    operation("WatchAdGetGem", &UIDailyChallengePopUp::WatchAdGetGem);
    operation("CloseReRoll", &UIDailyChallengePopUp::CloseReRoll);
    operation("CloseGemOutOff", &UIDailyChallengePopUp::CloseGemOutOff);
    operation("ContinueButton", &UIDailyChallengePopUp::ContinueButton);
}

// Clears away the purchase popups first, then refreshes the slots before the board appears.
void UIDailyChallengePopUp::Show() {
    UIRoot& ui = uiRoot();
    ports::hud().hideGemVideoButton();
    reportFirstShowing();
    if (isShown(ui.iapData)) {
        ui.iapData->Hide();
    }
    if (isShown(uiPopups().uiinsufficienGems)) {
        uiPopups().uiinsufficienGems->Hide();
    }
    // Uses up the pending request. Otherwise `CanShowDailyChallangePopup` would stay true and the
    // next automatic check could open the board again.
    manager().isDcPopUp = false;
    dcOperationManager::updateDailyChallaneUI();
    ui.playSound(ui.uiAudio.uiPopupIn);
    UIMonoProperty::Show();
    showMarketClose(false);
    ui.dailyChallange->animateButton("Out");
    // Comes after the refresh and can only hide: with rerolls disabled each card loses its reroll
    // button, while the true for extra tasks leaves those panels as they are.
    ToogleReRollButtons(rules().enableReroll, true);
}

// Undoes what `Show` did to the surroundings, in particular the hidden close button of the market.
void UIDailyChallengePopUp::Hide() {
    UIRoot& ui = uiRoot();
    UIMonoProperty::Hide();
    showMarketClose(true);
    ui.hud->SetHUDGemAdsButton();
    ui.playSound(ui.uiAudio.uiPopupOut);
    // These panels have active states of their own, so one left open would be there again at the
    // next showing.
    for (const auto& panel : {reRollPopup, oOGPopup, oORPopup}) {
        panel->setActive(false);
    }
    Events::onUpgradeDone.raise();
    ui.dailyChallange->RefreshNotificationIcon();
    ui.dailyChallange->animateButton("In");
}

void UIDailyChallengePopUp::OnClose() {
    // Further taps during the short delay schedule nothing, so the sound and the event in `Hide`
    // are not repeated for one closing.
    if (!isInvoking(&UIDailyChallengePopUp::Hide)) {
        invoke(&UIDailyChallengePopUp::Hide, closeDelay);
    }
}

void UIDailyChallengePopUp::CheckForDailyChallange() {
    if (IsValidLevelForDC()) {
        Show();
    }
}

// Not a pure question: the introduction is marked as used when it is granted, so call this only
// when a true answer will open the board. With 5 levels won nothing is introduced; at 6 the first
// call returns true even without a pending request, and later calls depend on that request.
bool UIDailyChallengePopUp::IsValidLevelForDC() {
    formats::Preferences& preferences = platform::services().preferences;
    const int won = ckGameController::iMaxLevelSuccessPlayed();
    if (preferences.getInt(everShownUnaskedKey) == 0 && won >= introductionLevel) {
        preferences.setInt(everShownUnaskedKey, 1);
        return true;
    }
    // In this cuisine a pending request is held back below 6 wins and at exactly 10. With 9 or 11
    // won the board may open. The introduction above is not subject to this.
    const bool isQuiet = ckGameController::CurrentCusine() == EnumCusine::Northen &&
                         (won == quietNorthernLevel || won < introductionLevel);
    return CanShowDailyChallangePopup() && !isQuiet;
}

bool UIDailyChallengePopUp::CanShowDailyChallangePopup() {
    return manager().isDcPopUp;
}

void UIDailyChallengePopUp::OnDailyChallengeClick(const std::string& uiName) {
    // The festival's own world map does not count as its screen, so the board may open there.
    // `holiLevelSelect` is read only when the festival cuisine is current.
    const bool isAtFestival =
        ckGameController::CurrentCusine() == EnumCusine::SpecialEventCuisine && !uiRoot().holiLevelSelect->isWorldMap;
    if (!isAtFestival && (uiName == "worldMap" || uiName == "levelSelection")) {
        Show();
    }
}

void UIDailyChallengePopUp::checkforDCForcePopup() {
    if (dcOperationManager::isDailyChallengeStart()) {
        Show();
    }
}

void UIDailyChallengePopUp::ToogleReRollButtons(bool reRoll, bool extraTask) const {
    for (const auto& each : cards) {
        if (!reRoll) {
            each->reRollButton->setActive(false);
        }
        if (!extraTask) {
            each->extraTaskPannel->setActive(false);
        }
    }
}

// `at` checks the range. A negative slot turns into a huge index and throws just like one past the
// end.
UIDailyChallengeCard& UIDailyChallengePopUp::card(int slotNum) const {
    return *cards.at(static_cast<std::size_t>(slotNum));
}

void UIDailyChallengePopUp::showQuest(int slotNum) const {
    const TaskList& tasks = ckDailyChallengeController::dailyData.currentList;
    // The list may hold fewer tasks than there are cards: with two tasks, slot 2 is hidden and
    // slots 0 and 1 are filled.
    if (slotNum >= std::ssize(tasks)) {
        card(slotNum).Hide();
        return;
    }
    const ckTask& task = *tasks.at(static_cast<std::size_t>(slotNum));
    card(slotNum).showTask(task);
    // An extra task is offered only once the slot's reward has been claimed. After that either the
    // manager's check or the task's own `canET` is enough. The offer goes on top of what
    // `showTask` has just set.
    if (task.isTaskCompleted && task.isTaskClaimed && (dcOperationManager::CheckCanExtraTask(slotNum) || task.canET)) {
        card(slotNum).offerExtraTask(rules().gemExtraTask);
    }
}

void UIDailyChallengePopUp::showCountdown(const Countdown& left) const {
    // Pads each part to two digits, so 9 hours, 5 minutes and 3 seconds read "09:05:03". Both
    // labels get the same text and cannot drift apart.
    const std::string text = fmt::format("{:02}:{:02}:{:02}", left.hourCount, left.minuteCount, left.secondCount);
    chestTimmer->setText(text);
    oORTime->setText(text);
}

void UIDailyChallengePopUp::playCoins(int slotNum) const {
    card(slotNum).coinParticle->play();
}

// Fills in the labels before the panel appears; 2 left of 3 reads "2/3".
void UIDailyChallengePopUp::offerReroll(int left, int most, int gems) const {
    reRollCountLabel->setText(fmt::format("{}/{}", left, most));
    gemValueReRoll->setText(std::to_string(gems));
    reRollPopup->setActive(true);
}

void UIDailyChallengePopUp::showOutOfRerolls() const {
    oORPopup->setActive(true);
}

void UIDailyChallengePopUp::showOutOfGems(int gems) const {
    gemValueOOG->setText(std::to_string(gems));
    oOGPopup->setActive(true);
}

void UIDailyChallengePopUp::ClaimTaskButton(int buttonID) {
    // Goes before the claim, so that a second tap cannot send the same claim while the first is
    // being handled.
    card(buttonID).claimPress->setActive(false);
    manager().ClaimTask(buttonID);
}

// Leaves `isExtraTask` alone, since nothing is bought yet; the button chosen in the reroll panel
// sets it.
void UIDailyChallengePopUp::ReRoll(int buttonId) {
    manager().OnReRollClick(buttonId);
}

void UIDailyChallengePopUp::WatchAdReRoll() {
    // Videos for rerolls and for extra tasks go through the same manager call, which takes no
    // argument. A flag left over from an extra task would mislabel this purchase.
    isExtraTask = false;
    manager().WatchAdNewTask();
}

void UIDailyChallengePopUp::GemBuyReRoll() {
    isExtraTask = false;
    manager().GemBtClickNewTask(false);
}

void UIDailyChallengePopUp::WatchAdExtraTask(int buttonIdRef) {
    // Slot and flag must both be set before the call, which has no parameter for either.
    manager().buttonId = buttonIdRef;
    isExtraTask = true;
    manager().WatchAdNewTask();
}

void UIDailyChallengePopUp::GemBuyExtraTask(int buttonIdRef) {
    manager().buttonId = buttonIdRef;
    isExtraTask = true;
    manager().GemBtClickNewTask(true);
}

void UIDailyChallengePopUp::WatchAdGetGem() {
    manager().WatchAdGetGem();
}

// Serves both the reroll offer and the notice that none are left; closing the one that is not open
// does no harm.
void UIDailyChallengePopUp::CloseReRoll() {
    reRollPopup->setActive(false);
    oORPopup->setActive(false);
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
}

void UIDailyChallengePopUp::CloseGemOutOff() {
    oOGPopup->setActive(false);
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
}

void UIDailyChallengePopUp::ContinueButton() {
    oOGPopup->setActive(false);
    congratsPopup->setActive(false);
    uiRoot().playSound(uiRoot().uiAudio.uiPopupIn);
}

}  // namespace zestora
