/*
 * Times the result screen's rewards and sends their pieces to the HUD. ShowAndGiveReward starts
 * one routine that clears the rows, waits for the stars, counts up the coins, offers the doubling
 * after a win and finally brings in the buttons. The flight methods only animate, with pieces from
 * a limited pool, and credit nothing. rCoins and rSupply hold the amounts that the rows and
 * flights work from.
 */
#include "actors/coin_counter.h"
#include "core/game/audio_controller.h"
#include "core/game/game_controller.h"
#include "engine/anim/particles.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "ui/framework/fly_to_pos.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/common.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/result_screen.h"
#include "ui/ingame/score_counter.h"

namespace zestora {

namespace {

constexpr float countDelayAfterWin = 2.5f;
constexpr float countDelayAfterLoss = 1;
constexpr float supplyCountDelay = 0.4f;
constexpr float counterPollSeconds = 0.3f;
constexpr float bonusSeconds = 3.2f;
constexpr float doublingOfferDelay = 2.8f;
constexpr float buttonsDelay = 0.2f;
constexpr float buttonInterval = 0.3f;
constexpr int piecesInFlight = 5;
constexpr float pieceInterval = 0.15f;

// The counter must sit on the same object as the row's quantity text.
ScoreCounter& counterOf(const UIRewards& row) {
    return row.txquantity->object().get<ScoreCounter>();
}

/// False when the pool has no piece left.
bool fly(const std::string& effectName, const engine::Object& from, engine::Ref<engine::Object> to,
         UIHUD::Pulse pulse) {
    const auto piece = UIFlyToPos::take(effectName, from.position());
    if (piece) {
        piece->FlyToPos(from.position(), std::move(to), pulse);
    }
    return static_cast<bool>(piece);
}

}  // namespace

void UIResultScreen::ShowAndGiveReward(bool givereward, int starscurrnt) {
    const int coins = CkCoinCounter::LevelCoinScore;
    // The coins are passed by value, because the routine itself resets the coin counter at its
    // end.
    startRoutine(StartRewardsCounter(coins, 0, givereward, starscurrnt > 0));
    ckGameController::UpdateTotalCoinCollected(coins);
}

engine::Routine UIResultScreen::StartRewardsCounter(int coins, int supply, bool GiveReward, bool isLevelSucess) {
    // Set before clearRewardRows, which writes rCoins into the doubling text.
    rCoins = coins;
    rSupply = supply;
    clearRewardRows();
    co_await engine::seconds(isLevelSucess ? countDelayAfterWin : countDelayAfterLoss);

    if (coins > 0) {
        showCoinRow(isLevelSucess);
    }
    if (!isLevelSucess) {
        LoseNavigation();
    }
    if (supply > 0) {
        Re_supply.Activate();
        co_await engine::seconds(supplyCountDelay);
        counterOf(Re_supply).StartCounter(static_cast<float>(supply));
    }
    EnableButton(true);

    if (GiveReward) {
        co_await engine::seconds(bonusSeconds);
    }
    if (isLevelSucess) {
        co_await engine::seconds(doublingOfferDelay);
        ShowRewardDoubles();
    }
    co_await engine::seconds(buttonsDelay);
    // The stars must be read before resetCoins, or the win they stand for could be lost with the
    // coins.
    NavigationButtonState(CkCoinCounter::GetStarsValue());
    CkCoinCounter::resetCoins();
    ckGameController::reportAnalyticsForCuisineComplete();
}

void UIResultScreen::clearRewardRows() {
    Activate = false;
    for (const UIRewards& row : {Re_coins, Re_supply}) {
        counterOf(row).Reset();
        row.txquantity->setText(" 0");
    }
    Re_supply.root->setActive(false);
    if (reward2Xvalue) {
        // The festival's result credits no coins of its own, so its video pays the level's coins once, as it says.
        reward2Xvalue->setText(std::to_string(rCoins));
    }
}

void UIResultScreen::showCoinRow(bool isLevelSucess) {
    Re_coins.Activate();
    if (myIndex == starCount) {
        rewardBox->setActive(false);
    }
    // A win counts up from the cleared text; a loss shows the separate lose row instead.
    if (isLevelSucess) {
        counterOf(Re_coins).StartCounter(static_cast<float>(rCoins));
    } else {
        Re_coins_Lose.Activate();
    }
}

// The row is taken by value because the routine outlives the call, and a reference could dangle
// across its waits.
engine::Routine UIResultScreen::addToRow(UIRewards row, int amount) {
    row.Activate();
    counterOf(row).AddCounter(static_cast<float>(amount));
    Activate = false;
    // Waits until Activate is set from outside this routine. It looks every 0.3 seconds, so it may
    // notice that much late.
    while (!Activate) {
        co_await engine::seconds(counterPollSeconds);
    }
}

void UIResultScreen::NavigationButtonState(int earned) {
    // After a loss the lose view has popped its own buttons.
    if (earned > 0) {
        LoseNavigation();
        startRoutine(ingame::isFestival() ? Holi_ButtonSequence() : ButtonSequence());
    }
}

engine::Routine UIResultScreen::ButtonSequence() {
    // The buttons appear at 0.3, 0.6 and 0.9 seconds, in this order.
    const Objects buttons{homeButton, replayButtonObject, nextButtonObject};
    for (const auto& button : buttons) {
        co_await engine::seconds(buttonInterval);
        button->setActive(true);
        ChangeInteractable(true);
    }
}

engine::Routine UIResultScreen::Holi_ButtonSequence() {
    co_await engine::seconds(buttonInterval);
    EnableButton(true);
    ingame::trigger(nextButtonObject, "Pop");
}

void UIResultScreen::flyCoin() {
    UIHUD& hud = *UIHUD::instance;
    bool isFlying = false;
    if (coinRewardType == CoinRewardType::WinReward) {
        potVfx->setActive(true);
        potVfx->get<engine::Particles>().play();
        isFlying = fly("Coin_ToHUD", *rewardBoxReferance, hud.worldHud.coinImage, UIHUD::Coins);
    } else if (coinRewardType == CoinRewardType::VideoReward) {
        isFlying = fly("Coin_ToHUD", *Re_coins.icon, hud.worldHud.coinRef, UIHUD::Coins);
    }
    // The HUD pulses only if a piece really left, so an empty pool or another reward type gives no
    // pulse.
    if (isFlying) {
        hud.PlayFeedback(UIHUD::Coins);
    }
}

void UIResultScreen::CoinToHUDResult() {
    flyCoin();
    uiRoot().playSound(ckAudioController::instance->uiCoinReward);
}

engine::Routine UIResultScreen::CoinToHUD() {
    // Five pieces leave at 0, 0.15, 0.3, 0.45 and 0.6 seconds. The sound plays for each turn, even
    // when the pool had no piece to give.
    for (int piece = 0; piece < piecesInFlight; ++piece) {
        CoinToHUDResult();
        co_await engine::seconds(pieceInterval);
    }
}

engine::Routine UIResultScreen::SupplyToHUD() {
    for (int piece = 0; piece < piecesInFlight; ++piece) {
        fly("supply", *Re_supply.root, UIHUD::instance->worldHud.supplyImage, UIHUD::Supplies);
        co_await engine::seconds(pieceInterval);
    }
}

void UIResultScreen::PlayFeedbackVFX() {
    // The sum only decides whether pieces fly; 5 coins and 500 send the same number.
    if (rCoins > 0) {
        startRoutine(CoinToHUD());
    }
    if (rSupply > 0) {
        startRoutine(SupplyToHUD());
    }
}

void UIResultScreen::StartCounter(int /*totalCurrency*/) {
    min = 0;
    isUpdateCounter = true;
}

bool UIResultScreen::Counter() {
    const auto target = static_cast<float>(CurrencyValue());
    min = ScoreCounter::approach(min, target, refVelocity, speed);
    // Goes on while more than one unit is missing: for a target of 100, 98.5 continues and 99.2
    // stops. The caller repeats the call for as long as it returns true.
    isUpdateCounter = target - min > 1;
    return isUpdateCounter;
}

}  // namespace zestora
