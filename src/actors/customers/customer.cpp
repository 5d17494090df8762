/*
 * Runs one customer's visit from arrival to departure. `start` launches the `ShowOrder` countdown,
 * which ends in `Order`; that shows the order and starts `CustomerAction`, the routine that drains
 * the patience. If it runs out, `leaveUnserved` ends the visit; otherwise `Eat` and `Drink` record
 * what was served, and the one that completes the order calls `KickCustomer`. Both ways lead to
 * `OutAndDissappear`, which settles payment or frees the seat and then destroys the object. The
 * patience left is kept in `cutomerValues.customerWaitTime`, which the steps before
 * `CustomerAction` scale and the bar then follows.
 */
#include "actors/customers/customer.h"

#include "actors/customers/customer_generator.h"
#include "actors/power_up_controller.h"
#include "actors/tables/customer_location.h"
#include "actors/tables/seat.h"
#include "core/game/audio_controller.h"
#include "core/game/game_controller.h"
#include "core/ports/live_ops.h"
#include "core/ports/reports.h"
#include "core/ports/tutorial.h"
#include "engine/anim/skeleton.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "kitchen/play_state.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(ckCustomer);

namespace {

constexpr float comboPatienceFactor = 1.5f;
constexpr float thinkingSeconds = 2;

// Leaving, step by step.
constexpr float secondsToHideOrder = 0.3f;
constexpr float secondsToPay = 0.1f;
constexpr float secondsToVanish = 0.5f;

// The Coastal levels that introduce the sides.
constexpr int saladLevel = 8;
constexpr int riceLevel = 9;

ckCustomerGenerator& generator() {
    return *ckCustomerGenerator::cGenerator;
}

// The flags are combined with their old values, so serving on another level never clears a lesson
// that is already finished.
void noteSideLessonDone() {
    auto& cuisine = ckGameController::CuisineInfo();
    cuisine.isSaladTutorialFinished |= cuisine.currentLevel == saladLevel;
    cuisine.isRiceTutorialFinished |= cuisine.currentLevel == riceLevel;
}

}  // namespace

void ckCustomer::describe(formats::Fields<ckCustomer>& field) {
    field("iCustomerID", &ckCustomer::iCustomerID);
    field("indroducedInLevel", &ckCustomer::indroducedInLevel);
    field("cutomerCuisineSpecificValues", &ckCustomer::cutomerCuisineSpecificValues);
    field("customerSkeleton", &ckCustomer::customerSkeleton);
    field("cWaitingBar", &ckCustomer::cWaitingBar);
    field("canvasObject", &ckCustomer::canvasObject);
    field("customerVFX", &ckCustomer::customerVFX);
    field("customerAudioClips", &ckCustomer::customerAudioClips);
    field("animations", &ckCustomer::animations);
}

void ckCustomer::expose(engine::Operations<ckCustomer>& operation) {
    operation("PointerDown", &ckCustomer::PointerDown);
    operation("PointerUp", &ckCustomer::PointerUp);
    operation("LongPressEvent", &ckCustomer::LongPressEvent);
    operation("ThinkForOrder", &ckCustomer::ThinkForOrder);
    operation("Disappear", &ckCustomer::Disappear);
}

void ckCustomer::onEnable() {
    customerTipPercent = ckGameController::controller->tipValue;
}

void ckCustomer::start() {
    source = object().find<engine::AudioSource>();
    canvasObject->setActive(false);
    customerVFX.inEffect->setActive(true);
    SetCustomerDataAccordingToCusine();
    // This has to follow the cuisine's values, which overwrite the whole of `cutomerValues`. A
    // combo order turns a wait of 20 seconds into 30.
    if (isComboItemHolding) {
        cutomerValues.customerWaitTime *= comboPatienceFactor;
    }
    // Thinking begins two seconds before the order is due, so an order time of 5 schedules it at
    // 3.
    invoke(&ckCustomer::ThinkForOrder, cutomerValues.customerOrderTime - thinkingSeconds);
    startRoutine(ShowOrder());
    customerSkeleton->started.subscribe(*this, [this](const std::string& name) { CustomerSkeleton_state_Start(name); });
    customerSkeleton->completed.subscribe(*this,
                                          [this](const std::string& name) { CustomerSkeleton_state_Complete(name); });
}

void ckCustomer::SetCustomerDataAccordingToCusine() {
    // The special event uses the first entry; any other cuisine needs an entry at its own index,
    // or the checked lookup throws.
    const int index = play::isIn(EnumCusine::SpecialEventCuisine) ? 0 : cuisineIndex(ckGameController::CurrentCusine());
    cutomerValues = cutomerCuisineSpecificValues.at(static_cast<std::size_t>(index));
    customerSadTime = getSadTime();
    customerAngryTime = getAngryTime();
}

void ckCustomer::clearPlacedMarks() {
    singleItemPlaced = false;
    comboFirstItemPlaced = false;
    comboSecondItemPlaced = false;
}

// An empty order leaves the current one in place. Just the field for the order's own kind is
// written, so `isComboItemHolding` tells which of the two is current.
void ckCustomer::SetItem(const std::shared_ptr<iObjects>& order) {
    if (!order) {
        return;
    }
    foodObject = order;
    isComboItemHolding = order->isComboitem;
    if (order->isComboitem) {
        comboItemHolding = order->comboItem;
        isOrderHasAddOn = comboItemHolding->hasAddOn;
    } else {
        itemsHolding = order->item;
        isOrderHasAddOn = itemsHolding->hasAddOn;
    }
    costal_AddOn = order->coastal_AddOn;
}

void ckCustomer::SetIsComboItemHolding(bool isCombo) {
    isComboItemHolding = isCombo;
    cutomerValues.customerWaitTime *= comboPatienceFactor;
}

void ckCustomer::currentSeat(ckSeat& seat) {
    cSeat = seat;
}

// Nothing is left to drink, and either the dish has been eaten or the drink was had with no dish
// outstanding. A customer who drank but still waits for food does not count.
bool ckCustomer::isCustomerOrderFilled() const {
    return !isCustomerWantsaDrink() && (isAte || (isDrinkingDone && !foodObject));
}

engine::Routine ckCustomer::ShowOrder() {
    while (cutomerValues.customerOrderTime > 0) {
        if (!play::isPaused()) {
            cutomerValues.customerOrderTime -= engine::deltaTime();
        }
        co_await engine::nextFrame();
    }
    Order();
}

void ckCustomer::Order() {
    // Holds the moment of ordering, not a duration; `KickCustomer` subtracts it from the time then
    // to get the seconds taken to serve.
    customerServeTimeWithDrink = engine::nowUtc();
    customerState = CustomerState::Idle;
    SetAnimation(animations.idleAnimation, true);
    canvasObject->setActive(true);
    tableObject().Show();
    tableObject().itemImage->object().setActive(true);

    // The decor bonus goes in before `CustomerAction` starts, because that takes the result as the
    // full bar. With 10 percent, 30 seconds become 33.
    float& wait = cutomerValues.customerWaitTime;
    wait += wait * static_cast<float>(generator().decorUpgradePercent) / 100;
    customerRoutine = startRoutine(CustomerAction());
    ++generator().TotalCustomersApper;
    cSeat->location->LocationCollider(true);
}

engine::Routine ckCustomer::CustomerAction() {
    float& wait = cutomerValues.customerWaitTime;
    MaxWaitTime = wait;
    cWaitingBar->setMaxValue(wait);
    cWaitingBar->setValue(wait);
    // Patience drains only while service runs. The second condition keeps a customer whose time is
    // used up from leaving during a pause or a lesson.
    while (wait > 0 || !play::isServiceRunning()) {
        if (play::isServiceRunning()) {
            cWaitingBar->object().setActive(true);
            wait -= engine::deltaTime();
            cWaitingBar->setValue(wait);
            CustomerAnimation();
        } else if (play::isLesson()) {
            cWaitingBar->object().setActive(false);
        }
        co_await engine::nextFrame();
    }
    leaveUnserved();
}

void ckCustomer::leaveUnserved() {
    hasGivenUp = true;
    startRoutine(OutAndDissappear());
    cSeat->location->LocationCollider(false);
    SetAnimation(animations.angryLeaveAnimation, false);
    play(customerAudioClips.exitClip);
}

void ckCustomer::Eat() {
    play(customerAudioClips.eatingClip);
    playEating();
    customerState = CustomerState::Eating;
    customerVFX.angryEffect->setActive(false);
    tableObject().itemImage->object().setActive(false);
    isAte = true;
    // An empty `foodObject` tells `Drink` and `isCustomerOrderFilled` that no dish is outstanding.
    foodObject = nullptr;

    if (isCustomerWantsaDrink()) {
        renewPatience(generator().food_CustomerTimeBoostPercentage);
        tableObject().centreDrink();
        tableObject().markChutney(false, false);
    } else {
        KickCustomer();
    }
    if (play::isIn(EnumCusine::Coastal)) {
        noteSideLessonDone();
    }
}

void ckCustomer::Drink() {
    if (ports::tutorial().isLassiTutorial) {
        ports::reports().reportScreen(Screens::Tutorial_Tap_to_Serve_Lassi);
    }
    play(customerAudioClips.drinkClip);
    customerState = CustomerState::Drinking;
    isDrinkingDone = true;
    DeactivateDrinkObject();

    // With a dish still to come the drink just buys time; otherwise it completes the order.
    if (foodObject) {
        renewPatience(generator().drink_CustomerTimeBoostMultiplier);
    } else {
        KickCustomer();
    }
    if (drinkID == 0) {
        SetAnimation(animations.drinkAnimation, false);
    } else {
        playEating();
    }
}

// The factor multiplies what is left, up to the full bar. With a maximum of 40 and a factor of
// 1.5, 10 seconds become 15, but 30 become 40 rather than 45.
void ckCustomer::renewPatience(float factor) {
    canPlaySad = false;
    canPlayAngry = false;
    cutomerValues.customerWaitTime = std::min(cutomerValues.customerWaitTime * factor, MaxWaitTime);
    cWaitingBar->setValue(cutomerValues.customerWaitTime);
}

void ckCustomer::KickCustomer() {
    const int serveTime = (engine::nowUtc() - customerServeTimeWithDrink).seconds();
    generator().customerServeTimeDeltaWithDrink.push_back(serveTime);
    // The second list leaves out customers who asked for a drink, so that the two can be compared.
    if (!isCustomerAskingForDrink) {
        generator().customerServeTimeDeltaWODrink.push_back(serveTime);
    }
    DisableUI();
    invoke(&ckCustomer::Disappear, cutomerValues.customerEatingTime);
    customerVFX.PlayHappyEffect();
    play(customerAudioClips.exitClip);
    // Stopping `CustomerAction` keeps the patience from running out during the meal. It also
    // freezes the bar, whose value later decides the coins and the tip.
    customerRoutine.stop();
}

void ckCustomer::Disappear() {
    PlayHappyAnimation();
    startRoutine(OutAndDissappear());
}

engine::Routine ckCustomer::OutAndDissappear() {
    co_await engine::seconds(secondsToHideOrder);
    // `KickCustomer` has already done this for a served customer; here it hides the order of one
    // who gave up.
    DisableUI();
    co_await engine::seconds(secondsToPay);
    customerVFX.outEffect->setActive(true);
    // A customer who gave up with part of the order missing fails this test, so the seat is freed
    // without payment.
    if (isCustomerOrderFilled()) {
        customerState = CustomerState::Paying;
        ports::dailyTasks().CustomerServed(iCustomerID);
        GiveCoinsToCollet();
    } else {
        cSeat->vacate();
    }
    // The fade and the wait after it last equally long, so the object goes just as the fade ends.
    fadeAway(secondsToVanish);
    co_await engine::seconds(secondsToVanish);
    DistroyObj();
}

void ckCustomer::GiveCoinsToCollet() {
    using Pile = ckCustomerLocation::Pile;
    ++generator().TotalServedCustomers;
    play(customerAudioClips.payClip);
    // Without a location there is nowhere to leave coins, so the seat is freed at once. Otherwise
    // it is not vacated here.
    if (!locationRef) {
        cSeat->vacate();
        return;
    }

    // A share exactly on a limit falls into the lower band. With a tip percent of 10, the top band
    // passes 10 and the middle one 5, or 10 if the tip is guaranteed. In the lowest band the
    // guarantee raises the small pile to a medium one and switches the tip on.
    const float share = cWaitingBar->value() / cWaitingBar->maxValue();
    const bool isTipGuaranteed = ckPowerUpController::instance->isGurantedTip;
    if (share > happyShare) {
        ++generator().TotalServedCustomersWithHighPations;
        locationRef->ActivateCoin(Pile::Large);
        locationRef->EnableCoins(true, customerTipPercent);
    } else if (share > sadShare) {
        ++generator().TotalServedCustomersWithMedPations;
        locationRef->ActivateCoin(Pile::Medium);
        locationRef->EnableCoins(true, isTipGuaranteed ? customerTipPercent : customerTipPercent / 2);
    } else {
        locationRef->ActivateCoin(isTipGuaranteed ? Pile::Medium : Pile::Small);
        locationRef->EnableCoins(isTipGuaranteed, customerTipPercent);
    }
}

// The customer leaves the generator's active list before being destroyed, while the reference is
// still valid. Nothing may use the object afterwards, so this comes last in `OutAndDissappear`.
void ckCustomer::DistroyObj() {
    ckCustomerGenerator::RemoveActiveCustomer(*this);
    object().destroyNow();
}

// The delay counts down only while service runs, so pauses and lessons hold it up. The name is
// taken by value because the routine outlives the call, and a reference could dangle by the time
// it is used.
engine::Routine ckCustomer::WaitAndExecute(float delay, std::string functionName) {
    while (delay > 0) {
        if (play::isServiceRunning()) {
            delay -= engine::deltaTime();
        }
        co_await engine::nextFrame();
    }
    invoke(functionName, 0);
}

void ckCustomer::play(const engine::AudioClip& clip) {
    ckAudioController::PlayLocationAudio(source, clip);
}

}  // namespace zestora
