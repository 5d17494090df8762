/*
 * Carries out one visit of the chef to the object she has walked to. act() refreshes the state
 * that the visit depends on, then tries the target against a list of handlers; a handler runs when
 * the target carries the station component named in its parameter. The common targets are tried in
 * every kitchen, and the current cuisine adds its own. The handlers defined here need no choice
 * among dishes: they pass food between the hands container and a station, or serve a customer
 * whose order matches.
 */
#include "actors/chef/arrival.h"

#include "actors/chef/player_controller.h"
#include "actors/chef/warming_exchange.h"
#include "actors/customers/customer.h"
#include "actors/customers/customer_generator.h"
#include "actors/tables/customer_location.h"
#include "core/game/game_controller.h"
#include "core/ports/reports.h"
#include "core/ports/tutorial.h"
#include "engine/engine.h"
#include "kitchen/groups/middle_base.h"
#include "kitchen/hands/container.h"
#include "kitchen/hands/player_plate.h"
#include "kitchen/play_state.h"
#include "kitchen/pots/auto_container.h"
#include "kitchen/processors/auto.h"
#include "kitchen/processors/chopper.h"
#include "kitchen/processors/dipping.h"
#include "kitchen/processors/kessa_mix.h"
#include "kitchen/processors/mixing.h"
#include "kitchen/processors/momo.h"
#include "kitchen/processors/sauce.h"
#include "kitchen/stations/chatni_station.h"
#include "kitchen/stations/drink_station.h"
#include "kitchen/stations/dustbin.h"
#include "kitchen/stations/fryer.h"
#include "kitchen/stations/idli.h"
#include "kitchen/stations/kadhai.h"
#include "kitchen/stations/power_up_table_station.h"
#include "kitchen/stations/raw_item_plate.h"
#include "kitchen/stations/salad_and_rice_station.h"
#include "kitchen/stations/soup.h"
#include "kitchen/stations/tandoor.h"
#include "kitchen/stations/tawa.h"
#include "kitchen/stations/two_input_pan.h"
#include "kitchen/stations/warming.h"

namespace zestora {

namespace {

constexpr float glassInHandScale = 1.5f;

}  // namespace

// Binds the hands by dereferencing chef.contain, which must be set by then. The target is held for
// the whole visit, so a later change of curTargetObj does not redirect it.
Arrival::Arrival(PlayerController& chef, bool isPriorityOff)
    : chef(chef), hands(*chef.contain), target(chef.curTargetObj), disable_Fp(isPriorityOff) {}

// Each handler's parameter type tells which component to look for. The fold runs from left to
// right and does not stop at a match: a target with two matching components gets both handlers, in
// the order listed.
template <class... Stations>
void Arrival::handle(void (Arrival::*... handlers)(Stations&)) {
    const auto tryHandler = [this]<class Station>(void (Arrival::*handler)(Station&)) {
        if (const auto station = target->find<Station>()) {
            (this->*handler)(*station);
        }
    };
    (tryHandler(handlers), ...);
}

void Arrival::act() {
    ckCustomerGenerator::cGenerator->SortedPatienceCustomer();
    // OnTawaClicked() may have left this flag set on an earlier visit, so it is cleared before any
    // handler runs.
    hands.isTawaStation = false;
    // Brings pickLeftHand and pickRightHand up to date, which fromFirstPick() relies on when a
    // station chooses a dish.
    chef.CheckHandStatus();

    handleCommonTargets();
    switch (ckGameController::CurrentCusine()) {
    case EnumCusine::Northen:
    case EnumCusine::SpecialEventCuisine:
        handle(&Arrival::OnTandoorClicked);
        handleChoppingAndFrying();
        break;
    case EnumCusine::Southern:
        handle(&Arrival::OnSupplementsStaion, &Arrival::OnIdliClicked, &Arrival::OnDosaClicked,
               &Arrival::OnAppamClicked);
        handleChoppingAndFrying();
        break;
    case EnumCusine::Coastal:
        handle(&Arrival::OnSoupClick, &Arrival::OnSaladAndRiceStation_, &Arrival::OnDippingStationClick,
               &Arrival::OnDippingContainerClick);
        break;
    case EnumCusine::IndoChiense:
        handle(&Arrival::OnMixingStationClicked, &Arrival::OnMomoClick, &Arrival::OnSauceStationClicked,
               &Arrival::OnAutoStationClicked, &Arrival::OnAutoContainerClicked);
        break;
    }
}

void Arrival::handleCommonTargets() {
    handle(&Arrival::OnRawPlateClicked, &Arrival::OnTrashClicked, &Arrival::OnWarmingStationClicked,
           &Arrival::OnKessaMixClick, &Arrival::OnKessaContainerClick, &Arrival::OnCustomerLocationClick,
           &Arrival::OnDrinkStaionClick, &Arrival::OnPowerUpStaionClick, &Arrival::OnTawaClicked,
           &Arrival::OnKadhaiClicked);
}

void Arrival::handleChoppingAndFrying() {
    handle(&Arrival::OnChopperClicked, &Arrival::OnFryingStationClick, &Arrival::OnChopperContainerClick);
}

void Arrival::OnRawPlateClicked(ckRawItemPlate& plate) {
    if (const auto ingredient = plate.getItem()) {
        hands.CreateFoodItem(ingredient->foodItem);
    }
}

void Arrival::OnTrashClicked(ckDustbin& bin) {
    bin.ThrowItem();
}

void Arrival::OnWarmingStationClicked(ckWarming& slot) {
    WarmingExchange(chef, slot).run();
}

void Arrival::OnKessaContainerClick(ckKessaContainer& pot) {
    if (pot.getItem()) {
        pot.TranformItem(hands.getPlayerHand());
    }
}

void Arrival::OnChopperContainerClick(ckChoppedContainer& pot) {
    const auto chopped = pot.getItem();
    if (!chopped) {
        return;
    }
    // The family route needs priority on, the Northern kitchen and no lesson. If one of these
    // fails, or getPlayerHand() gives nothing, TranformItem() gets the hand as it is, possibly
    // null.
    const bool leavesAsFamily = !disable_Fp && chopped->foodItem->rawItemId == ckChopper::familyRawId &&
                                play::isIn(EnumCusine::Northen) && !play::isLesson();
    const auto hand = hands.getPlayerHand();
    if (hand && leavesAsFamily) {
        ckContainer::CreateFoodItemsChopped(chopped, hand->get<ckPlayerPlate>());
        // The pot is emptied last, because the items on the plate are made from what it holds.
        pot.DestroyStationObjects();
    } else {
        pot.TranformItem(hand);
    }
    if (ports::tutorial().isAlooTutorial) {
        ports::reports().reportScreen(Screens::Level5_Pick_Chopped_Aloo_Tutorial);
    }
}

void Arrival::OnDippingContainerClick(ckDippingContainer& pot) {
    // CheckItemForCombo() is asked only about a filled pot, and a true answer means that nothing
    // is handed over here.
    if (pot.getItem() && !pot.CheckItemForCombo()) {
        pot.TranformItem(hands.getPlayerHand());
    }
}

void Arrival::OnAutoStationClicked(ckAutoStation& group) {
    // A running cooker is left alone, so a second visit does not start its process over.
    if (auto& cooker = group.object().get<ckAuto>(); !cooker.isBusy) {
        cooker.StartProcess();
    }
}

void Arrival::OnDrinkStaionClick(ckDrinkStation& station) {
    // The glass is fetched before the handover so that it can still be scaled afterwards. The
    // scale is multiplied, 1 becoming 1.5, so the check for full hands also keeps repeated visits
    // from enlarging a glass that stays on the station.
    if (const auto glass = station.getItem(); glass && !ckContainer::isPlayerHandsFull()) {
        station.TranformItem(hands.getPlayerHand());
        glass->localScale *= glassInHandScale;
    }
}

void Arrival::OnPowerUpStaionClick(ckPowerUpTableStation& table) {
    if (table.isStationEnabled()) {
        table.TranformItem(hands.getPlayerHand());
    }
}

void Arrival::OnCustomerLocationClick(ckCustomerLocation& table) {
    const auto customer = table.customer();
    if (!customer) {
        return;
    }
    table.SetLocationRef();
    // The drink is handled apart from the food, so one visit can serve both.
    if (customer->isCustomerWantsaDrink()) {
        table.ServeDrinkToCustomer(hands.getDrinkHandWithID(customer->drinkID));
    }
    if (table.customerHasComboItem()) {
        serveCombo(table, *customer);
    } else {
        serveDish(table, *customer);
    }
}

void Arrival::serveCombo(ckCustomerLocation& table, const ckCustomer& customer) {
    const auto combo = hands.getComboItemByID(table.getComboID());
    // The add-on flags must agree in both directions: a combo with an add-on is refused for an
    // order without one, and the reverse.
    if (combo && combo->hasAddOn == customer.isOrderHasAddOn) {
        table.ServeItemToCustomer(iObjects{.comboItem = combo->comboItem,
                                           .isComboitem = true,
                                           .hasAddOn = combo->hasAddOn,
                                           .coastal_AddOn = combo->coastalAddonId});
    }
}

void Arrival::serveDish(ckCustomerLocation& table, const ckCustomer& customer) {
    table.SetItem();
    const auto dish = hands.getCookedItemToServe(table.getItemID(), customer.costal_AddOn);
    // The add-on flag must match here too, and a customer who has eaten gets no second dish.
    if (dish && !customer.isCustomerAte() && dish->hasAddOn == customer.isOrderHasAddOn) {
        table.ServeItemToCustomer(*dish);
    }
}

}  // namespace zestora
