/*
 * Changes the player's coins, gems and supplies and handles the reward state of the sign-in.
 * Grants pass through `UpdateCurrencyAndUI` to `UpdateCurrency`, and spending goes through
 * `UseCurrency`; both change the shared player record, show the balances and save. The sign-in
 * part keeps its progress in the preferences as well as in the record, and ends in
 * `UpdateGPGSRewardStatus`.
 */
#include "core/game/game_controller.h"
#include "core/ports/hud.h"
#include "core/ports/menus.h"
#include "core/ports/online.h"
#include "core/save/data_loader.h"
#include "engine/base/log.h"
#include "platform/services.h"

#include <algorithm>
#include <limits>

namespace zestora {

namespace {

// Unscoped, so that the plain `int` kind of `UpdateCurrencyasPerType` can be matched against it.
// The order fixes the numbers that callers pass: kind 1 with quantity 50 grants 50 coins.
enum CurrencyKind { Supplies, Coins, Gems };

constexpr std::string_view signInRewardKey = "GiveGPGSSignInRewardOnIntro";
constexpr int signInRewardPending = 1;
constexpr int signInRewardGiven = 2;

/// Amounts come from the remote configuration, and a huge reward must not wrap a balance round into a debt.
void add(int& balance, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits and then cut to the range of `int`: 2147483000 + 1000 gives
    // 2147483647.
    balance = static_cast<int>(std::clamp<std::int64_t>(balance + amount, Limits::min(), Limits::max()));
}

}  // namespace

void ckGameController::UpdateCurrencyAndUI(int coins, int diamond, int supply, int /*xp*/) {
    // Static callers reach the instance through `controller`, so the scene's controller must
    // exist. The experience argument is ignored.
    controller->UpdateCurrency(coins, diamond, supply);
}

void ckGameController::UpdateCurrency(int coins, int gem, int supply) {
    PlayerData& player = *playerDaya;
    add(player._coins, coins);
    add(player._gems, gem);
    add(player._supplies, supply);
    add(player.TotalCoins_Earned, coins);
    add(player.TotalGems_Earned, gem);
    // Tests the amount after the grant. With a maximum of 5, going from 3 to 4 can call
    // `ReduceCurrentTime`, but going from 3 to 5 cannot. It comes before the display and the save,
    // so both include what it changes.
    if (player._supplies < player.supplyMaxAmount && !isSupplyAdding) {
        ReduceCurrentTime();
    }
    UpdateUI();
    DataLoaderController::instance().Save();
}

void ckGameController::UseCurrency(int coins, int gem, int supply, int /*xp*/) {
    PlayerData& player = *playerDaya;
    // Widened before the minus, because the lowest `int` has no positive counterpart in 32 bits. A
    // balance may go below zero: 30 coins less 50 leaves -20.
    add(player._coins, -std::int64_t{coins});
    add(player._gems, -std::int64_t{gem});
    add(player._supplies, -std::int64_t{supply});
    add(player.TotalGems_Spend, gem);
    UpdateUI();
    DataLoaderController::instance().Save();
}

void ckGameController::UpdateCurrencyasPerType(int kind, int quantity) {
    switch (kind) {
    case Supplies: UpdateCurrencyAndUI(0, 0, quantity); break;
    case Coins: UpdateCurrencyAndUI(quantity, 0, 0); break;
    case Gems: UpdateCurrencyAndUI(0, quantity, 0); break;
    // An unknown kind changes nothing and saves nothing.
    default: break;
    }
}

void ckGameController::FillBasket(int fillValue) {
    if (playerDaya->_supplies < fillValue) {
        // Grants only the gap: from 3 to a target of 10 it adds 7, which also counts as an
        // ordinary grant. A fuller basket is left alone.
        UpdateCurrencyAndUI(0, 0, fillValue - playerDaya->_supplies);
    }
}

void ckGameController::UpdateUI() {
    ports::hud().showBalances(playerDaya->_coins, playerDaya->_gems, playerDaya->_supplies);
}

void ckGameController::UpdateTotalCoinCollected(int coins) {
    CuisineInfo()._totalCoinsCollected += coins;
}

void ckGameController::IncrementTotalCustomerServed() {
    ++CuisineInfo()._totalCustomerServed;
}

void ckGameController::GPGSSignInReward() {
    const int status = platform::services().preferences.getInt(signInRewardKey);
    engine::log("GiveGPGSSignInRewardOnIntro ==================== {}", status);
    ports::menus().refreshSignInOffer();
    // Goes on if the reward is pending or if either login flag is set. The offer has been
    // refreshed by then in every case.
    if (status != signInRewardPending && !isIntroGPGLogin && !isSettingGPGLogin) {
        return;
    }
    isIntroGPGLogin = false;
    isSettingGPGLogin = false;

    if (playerDaya->isRewardedOnLoggedInGPS) {
        engine::log("Player already taken reward for GPGS Login........");
    } else {
        // `isGPGSRewardAvailable` stays clear: nothing would clear it again, and it holds back the daily reward.
        engine::log("User Logged In :: GPGS Reward not Given........Check Reward Type and Give reward........");
        // Marked before the local save and the cloud upload, so that both come after the change.
        playerDaya->isRewardedOnLoggedInGPS = true;
        DataLoaderController::instance().Save();
        ports::cloud().saveDataToCloud();
    }
    // Runs for a player who was rewarded earlier too, so the offer is withdrawn either way.
    UpdateGPGSRewardStatus();
}

void ckGameController::UpdateGPGSRewardStatus() {
    engine::log("GPGS Data updated everywhere....................Hide Relative UI content.....");
    formats::Preferences& preferences = platform::services().preferences;
    // With this value stored, a later `GPGSSignInReward` stops early unless a login flag is set
    // again.
    preferences.setInt(signInRewardKey, signInRewardGiven);
    preferences.setInt("IsGPGSSignInRewardGiven", 1);
    ports::menus().withdrawSignInOffer();
}

}  // namespace zestora
