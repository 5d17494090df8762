/*
 * Handles payment at a table: the pile of coins a customer leaves, the tip on it, and the release
 * of the seat. `EnableCoins` shows the pile chosen by `ActivateCoin`; a tap on it or an attempt to
 * serve leads to `DisableCoins`, which scores it and starts the wait that ends in
 * `ckSeat::vacate`. Serving adds to `coins` beforehand, and the seat clears them when its customer
 * changes, so scoring has to come before the seat is freed.
 */
#include "actors/tables/customer_location.h"

#include "actors/coin_counter.h"
#include "actors/power_up_controller.h"
#include "actors/tables/seat.h"
#include "core/game/audio_controller.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/ports/hud.h"
#include "core/ports/live_ops.h"
#include "core/ports/menus.h"
#include "core/ports/reports.h"
#include "core/ports/tutorial.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/space/collider.h"
#include "engine/ui/text.h"
#include "kitchen/play_state.h"

namespace zestora {

ENGINE_COMPONENT(ckCustomerLocation);

namespace {

constexpr float secondsToClearTable = 0.5f;
constexpr int flyingCoins = 5;
constexpr float secondsBetweenCoins = 0.15f;

}  // namespace

void ckCustomerLocation::describe(formats::Fields<ckCustomerLocation>& field) {
    field("tableRefPoint", &ckCustomerLocation::tableRefPoint);
    field("customerCoinsVariations", &ckCustomerLocation::customerCoinsVariations);
    field("tipObject", &ckCustomerLocation::tipObject);
    field("tipText", &ckCustomerLocation::tipText);
    field("doubleTipText", &ckCustomerLocation::doubleTipText);
    field("tableObject", &ckCustomerLocation::tableObject);
    field("locationIndex", &ckCustomerLocation::locationIndex);
}

void ckCustomerLocation::onCreate() {
    ActivateCoin(Pile::Large);
    source = object().findInParents<engine::AudioSource>();
}

void ckCustomerLocation::onEnable() {
    listen(Events::onGameOver, &ckCustomerLocation::OnGameOver);
}

void ckCustomerLocation::OnGameOver() {
    tableObject.Hide();
    // A pile still showing is scored here, unless the player quit midway.
    DisableCoins();
    tLocationItem = nullptr;
    // The seat is freed now; freeing it again later could hit the next level.
    stopAllRoutines();
}

engine::Ref<ckCustomer> ckCustomerLocation::customer() const {
    return tableRefPoint->get<ckSeat>().tCustomer;
}

void ckCustomerLocation::LocationCollider(bool on) {
    for (const auto& collider : object().findAllInChildren<engine::Collider>()) {
        collider->setEnabled(on);
    }
}

void ckCustomerLocation::PlayLocationAudio(bool loop) {
    if (source) {
        ckAudioController::PlayLocationAudio(source, source->clip, loop);
    }
}

void ckCustomerLocation::ActivateCoin(Pile pile) {
    // `at` throws if the list has no entry for the pile, so it needs three, in the order of
    // `Pile`.
    customerCoins = customerCoinsVariations.at(static_cast<std::size_t>(pile));
}

void ckCustomerLocation::EnableCoins(bool isTip, int tipPercent) {
    ckGameController::IncrementTotalCustomerServed();
    // Without this, a customer who gives no tip would pay the previous one's again, since
    // `DisableCoins` adds `tips` regardless.
    tips = 0;
    if (isTip) {
        CalculateTips(tipPercent);
        ports::dailyTasks().checkDailyTask(DailyTaskName::collectTip, tips);
        ShowTip(tips);
    }
    customerCoins->setActive(true);
    play::reportStationProcessed();
}

void ckCustomerLocation::CalculateTips(int percent) {
    // The division is done in float to keep the fraction, and rounding comes before doubling: 33
    // coins at 10 percent give 3.3, then 3, then 6 with the double tip.
    tips = engine::roundToInt(static_cast<float>(coins * percent) / 100);
    if (ckPowerUpController::instance->isDoubleTip) {
        tips *= 2;
    }
}

void ckCustomerLocation::ShowTip(int tip) {
    tipObject->setActive(true);
    tipText->setText(std::to_string(tip));
    if (doubleTipText) {
        doubleTipText->setActive(ckPowerUpController::instance->isDoubleTip);
    }
}

bool ckCustomerLocation::isCoinAvailable() const {
    return customerCoins && customerCoins->isActiveSelf();
}

void ckCustomerLocation::CollectCoin() {
    DisableCoins();
    startRoutine(CoinToInGameHUD());

    auto& tutorial = ports::tutorial();
    play::reportNorthernLesson(tutorial.isPaneerTutorial, Screens::Level1_Tutorial_Collect);
    if (tutorial.isLassiTutorial) {
        ports::reports().reportScreen(Screens::Tutorial_Tap_To_Vacate_Seat);
        // Clearing the flag keeps the next pile from reporting this screen again.
        tutorial.isLassiTutorial = false;
        tutorial.isLassiTutorialComplete = true;
    }
}

void ckCustomerLocation::DisableCoins() {
    // The pile itself guards against scoring twice: once it is hidden below, a second call ends
    // here.
    if (!object().isActiveInHierarchy() || !isCoinAvailable()) {
        return;
    }
    tipObject->setActive(false);
    customerCoins->setActive(false);
    play::completeLessonStep();
    // After quitting midway the pile is gone and the lesson step is completed, but nothing is
    // scored and the wait to free the seat does not start.
    if (ports::preLevel().isGameQuitFromMiddle) {
        return;
    }
    CkCoinCounter::IncrementCoinScore(coins + tips);
    CkCoinCounter::IncrementTipsScore(tips);
    ports::hud().showPayment(locationIndex, coins + tips);
    startRoutine(PlayCoinFeedback());
    PlayLocationAudio(false);
}

void ckCustomerLocation::ResetLocationRef() {
    tableRefPoint->get<ckSeat>().vacate();
}

engine::Routine ckCustomerLocation::PlayCoinFeedback() {
    co_await engine::seconds(secondsToClearTable);
    ResetLocationRef();
}

// The fifth coin leaves after 0.6 seconds, when the seat has already been freed at 0.5, so this
// relies on the table's index and not on the customer or `coins`.
engine::Routine ckCustomerLocation::CoinToInGameHUD() {
    for (int coin = 0; coin < flyingCoins; ++coin) {
        ports::hud().flyCoinFrom(locationIndex);
        co_await engine::seconds(secondsBetweenCoins);
    }
}

}  // namespace zestora
