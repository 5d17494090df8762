/*
 * Translates what gameplay asks through the port into calls on the two HUD halves and the feedback
 * effects. Most functions pass their values straight on; the flying coin first has to find where
 * its customer stands. Showing the level HUD hides the menu HUD and the other way round, so these
 * two calls keep just one of them up.
 */
#include "actors/tables/customer_location.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "ui/framework/feedback.h"
#include "ui/framework/fly_to_pos.h"
#include "ui/ingame/hud.h"

namespace zestora {

void UIHUD::showLevelHud() {
    worldHud.Hide();
    ingameHud.Show();
}

void UIHUD::showMenuHud() {
    worldHud.Show();
    ingameHud.Hide();
}

void UIHUD::showLevelGoals(int customers, int seconds) {
    ingameHud.SetBeforeLevelStart(customers, seconds);
}

void UIHUD::showCustomerCount(int count) {
    ingameHud.SetCustomerCount(count);
}

void UIHUD::showPauseButton(bool shown) {
    ingameHud.pauseButton->setActive(shown);
}

void UIHUD::showStarProgress(float coins) {
    ingameHud.SetStarProgress(coins);
}

void UIHUD::lightStars(int count) {
    ingameHud.SetStarsObtained(count);
}

void UIHUD::showPayment(int locationIndex, int coins) {
    // The order of the arguments is reversed here: the coins go first and the location second.
    UIFeedback::instance->SetFeedbackAt(coins, locationIndex);
}

// Matches the number stored in each location, not its place in the list, so the list may be in any
// order. The first match wins, and without one the result is empty.
std::optional<engine::Vec3> IngameHud::customerReferencePoint(int locationIndex) const {
    for (const auto& table : ckKitchenControllerBase::instance->customerLocations) {
        if (table->get<ckCustomerLocation>().locationIndex == locationIndex) {
            return table->position();
        }
    }
    return std::nullopt;
}

void UIHUD::flyCoinFrom(int locationIndex) {
    if (const auto start = ingameHud.customerReferencePoint(locationIndex)) {
        if (const auto coin = UIFlyToPos::take("Coin_ToHUD", *start)) {
            coin->FlyToPos(*start, ingameHud.coinIcon);
        }
    }
    // Stands outside the checks, so the coin icon pulses even when no coin could be sent flying.
    PlayInGameFeedback();
}

void UIHUD::showTrashPenalty(int coins) {
    UIFeedback::instance->SetTrashFeedback(coins);
}

void UIHUD::showBalances(int coins, int gems, int /*supplies*/) {
    worldHud.SetValues(coins, gems);
    coinsCountAnalytics = coins;
}

void UIHUD::setSupplyCountdown(const std::string& text) {
    worldHud.txTimeSupplyReplnish->setText(text);
}

void UIHUD::hideSupplyCountdown() {
    // Switches off the parent, and with it everything around the text. `setSupplyCountdown` writes
    // the text only and does not switch the parent on again.
    worldHud.txTimeSupplyReplnish->object().parent()->setActive(false);
}

void UIHUD::hideGemVideoButton() {
    worldHud.gemVideoRoot->setActive(false);
}

void UIHUD::showGemVideoReward(int gems) {
    worldHud.dailyGemFeatureText->setText(fmt::format("+{}", gems));
}

}  // namespace zestora
