/*
 * Offers a video that doubles the level's rewards, and runs the special offer's video.
 * OnDoubleReward sends the request with its amounts and the number of the current result; the
 * completed, closed and failed callbacks then arrive separately. Completion pays at once through
 * OnRewardWithDouble and starts the counting animation only if the same result is still open. A
 * close is judged after a delay by adShownSuccessfull, which completion sets and each new request
 * clears.
 */
#include "actors/coin_counter.h"
#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "core/ports/live_ops.h"
#include "engine/engine.h"
#include "online/online_screens.h"
#include "online/third_party_controller.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/common.h"
#include "ui/ingame/result_screen.h"
#include "ui/menus/popup_info.h"

namespace zestora {

namespace {

constexpr std::string_view screenName = "Result_Screen";

/// The reward is announced after the video has closed, so a close is only judged this much later.
constexpr float closeReportSeconds = 1;
constexpr float rowInterval = 0.4f;
constexpr float flightDelay = 0.5f;
constexpr float flightSeconds = 1.2f;

}  // namespace

void UIResultScreen::ShowRewardDoubles() {
    ports::dailyTasks().enableDailyButton();
}

void UIResultScreen::OnDoubleReward() {
    reward2XButton->setActive(false);
    ChangeInteractable(true);
    if (!onlineScreens::requireInternet()) {
        return;
    }
    isAdShow2X = false;
    adShownSuccessfull = false;

    // The player can leave before the reward is announced, so the request carries its own amount.
    const auto completed = [this, promised = Doubling{totalCoins, rSupply}, result = resultNumber] {
        RewardedVideoCompleted(promised, result);
    };
    // The callbacks are passed in the order closed, completed, failed.
    ThirdPartyController::Instance()->ShowVideoAd(PointName::Result_Screen,
                                                  whileAlive([this] { RewardedVideoClosed(); }), whileAlive(completed),
                                                  whileAlive([this] { RewardedVideoFailed(); }));
}

// If the request was made under resultNumber 4 and the player has left since, the number is now 5:
// the coins are still paid, but nothing is animated on the new result.
void UIResultScreen::RewardedVideoCompleted(Doubling promised, int result) {
    adShownSuccessfull = true;
    ChangeInteractable(true);
    uiPopups().ActiveLoadingBar(false);
    OnRewardWithDouble(promised, result == resultNumber);
    analytics().reportVideoWatched(screenName, {.coins = promised.coins});
}

void UIResultScreen::RewardedVideoClosed() {
    uiPopups().ActiveLoadingBar(false);
    ChangeInteractable(true);
    invoke(&UIResultScreen::FireCloseAnalytics, closeReportSeconds);
}

// With no reward announced by now, the video counts as broken off and the offer is put back.
void UIResultScreen::FireCloseAnalytics() {
    if (!adShownSuccessfull) {
        reward2XButton->setActive(true);
        analytics().reportVideoClosed(screenName);
    }
}

void UIResultScreen::RewardedVideoFailed() {
    ChangeInteractable(true);
    uiPopups().infopopup->showNotice(InfoText::NoVideo);
    analytics().reportVideoFailed(screenName);
}

void UIResultScreen::AddDoubleReward() {
    OnRewardWithDouble({totalCoins, rSupply}, true);
}

// Pays only the second half, since the level's own coins were credited earlier: for 120 coins it
// adds 120, making 240. Paying before the routine starts means that stopping the routine cuts
// short the display, not the reward.
void UIResultScreen::OnRewardWithDouble(Doubling promised, bool isOnScreen) {
    ++ckGameController::CuisineInfo().adsWatchedForTwoXRewards;
    ckGameController::UpdateCurrencyAndUI(promised.coins, 0, promised.supplies);
    if (isOnScreen) {
        startRoutine(AddDoubleRewardScore());
    }
}

engine::Routine UIResultScreen::AddDoubleRewardScore() {
    // The festival's coin row already shows all that its video pays.
    if (rCoins > 0 && !ingame::isFestival()) {
        // A short video can be over before the level's own coins have been counted.
        while (!Activate) {
            // StartNextCounter sets Activate when a row has reached its amount.
            co_await engine::nextFrame();
        }
        co_await addToRow(Re_coins, rCoins);
    }
    if (rSupply > 0) {
        co_await engine::seconds(rowInterval);
        co_await addToRow(Re_supply, rSupply);
    }
    co_await engine::seconds(flightDelay);

    coinRewardType = CoinRewardType::VideoReward;
    PlayFeedbackVFX();
    co_await engine::seconds(flightSeconds);
    // The coins are cleared only after the flight. If the player leaves earlier, the routine is
    // stopped and ResetOnForceNext clears them instead.
    CkCoinCounter::resetCoins();
    ChangeInteractable(true);
}

void UIResultScreen::WatchAdButton2X() {
    if (isAdShow2X) {
        uiPopups().ActiveLoadingBar(false);
    } else {
        HideLoadingBar();
    }
}

void UIResultScreen::HideLoadingBar() {
    uiPopups().ActiveLoadingBar(false);
    uiPopups().infopopup->showNotice(InfoText::NoVideo);
}

void UIResultScreen::OnBackButtonPressed() {
    // OnDoubleReward hides the button when a video is asked for, so a hidden button means that a
    // request has been made.
    if (!reward2XButton->isActiveSelf()) {
        ChangeInteractable(true);
    }
}

void UIResultScreen::OnWatchAd() {
    if (onlineScreens::requireInternet()) {
        // The empty first and last callbacks mean that neither a close nor a failure is handled
        // here.
        ThirdPartyController::Instance()->ShowVideoAd(PointName::Special_Offer_Screen, {},
                                                      whileAlive([] { RewardVideoCompleted(); }), {});
    }
}

void UIResultScreen::RewardVideoCompleted() {
    uiRoot().claimSpecialOffer();
    analytics().SetOnlineVideoAdComplete("Special_Offer", uiRoot().finalRewardSet.coinValue, 0, 0, 0, "NA");
}

}  // namespace zestora
