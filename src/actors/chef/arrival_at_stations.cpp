/*
 * Decides which of the held dishes a station is offered. A handler typically collects the
 * candidates for the station's process from the hands, lists the food already under way, and lets
 * choose() settle on the most needed dish, the first load picked up or a fallback. The result is
 * cut to what the station takes, such as one dish or one family, and handed over. With disable_Fp
 * set, the handlers leave need out of it and go by their fallbacks.
 */
#include "actors/chef/arrival.h"
#include "actors/chef/food_priority.h"
#include "actors/chef/player_controller.h"
#include "actors/customers/customer_generator.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "core/ports/reports.h"
#include "core/ports/tutorial.h"
#include "engine/engine.h"
#include "kitchen/hands/container.h"
#include "kitchen/play_state.h"
#include "kitchen/pots/auto_container.h"
#include "kitchen/processors/chopper.h"
#include "kitchen/processors/dipping.h"
#include "kitchen/processors/kessa_mix.h"
#include "kitchen/processors/mixing.h"
#include "kitchen/processors/momo.h"
#include "kitchen/processors/sauce.h"
#include "kitchen/stations/chatni_station.h"
#include "kitchen/stations/fryer.h"
#include "kitchen/stations/idli.h"
#include "kitchen/stations/kadhai.h"
#include "kitchen/stations/salad_and_rice_station.h"
#include "kitchen/stations/soup.h"
#include "kitchen/stations/tandoor.h"
#include "kitchen/stations/tawa.h"
#include "kitchen/stations/two_input_pan.h"

namespace zestora {

namespace {

// The Coastal levels from which the sides are given out.
constexpr int firstSaladLevel = 8;
constexpr int firstRiceLevel = 9;

// Gives null for an empty list, so a station that takes a single dish is called even when nothing
// suits it.
engine::Ref<ckFoodItem> firstOf(const Dishes& dishes) {
    return dishes.empty() ? nullptr : dishes.front();
}

Dishes onlyFirst(const Dishes& dishes) {
    return dishes.empty() ? dishes : Dishes{dishes.front()};
}

Dishes orElse(const Dishes& dishes, const Dishes& fallback) {
    return dishes.empty() ? fallback : dishes;
}

Dishes orderedFirst(const Dishes& dishes) {
    return ckContainer::getItemsOnPriority(dishes);
}

Dishes rawSorted(const Dishes& dishes) {
    return ckContainer::getRawIdSortedItems(dishes);
}

Dishes family(const Dishes& dishes) {
    return ckContainer::getItemsForSameFamily(dishes);
}

// Takes the pots by value, so the kitchen's own list stays as it was. A chopper with pots p1 and
// p2 gives chopper, p1, p2.
StationList::Objects withPots(engine::Object& station, StationList::Objects pots) {
    pots.emplace(pots.begin(), station);
    return pots;
}

const ckKitchenControllerBase& kitchen() {
    return *ckKitchenControllerBase::instance;
}

}  // namespace

Dishes Arrival::uncooked(int processID) const {
    return hands.getItemsFromBothHands(processID);
}

Dishes Arrival::cookedOrNot(int processID) const {
    return hands.getItemsFromBothHands(processID, false);
}

Dishes Arrival::fromFirstHand(int processID) const {
    return hands.getSelectedFromHand(processID);
}

// Relies on CheckHandStatus() having run in act(). With both hands full, the pick flags keep the
// values from when just one was full.
Dishes Arrival::fromFirstPick(int processID) const {
    return hands.getFirstPickSelectedFromHand(chef.pickLeftHand, chef.pickRightHand, processID);
}

Dishes Arrival::underWayAround(const StationList::Objects& firstObjects) const {
    return disable_Fp ? Dishes() : StationList::around(firstObjects);
}

// The fallback is returned as the caller built it, neither sorted nor trimmed, so each handler
// shapes its own. Example with priority on: if FoodItemOnPriority() returns nothing and the first
// load holds A, the result is A even when the fallback begins with B.
Dishes Arrival::choose(int processID, const Dishes& candidates, const Dishes& underWay, const Dishes& fallback) const {
    if (disable_Fp) {
        return fallback;
    }
    return orElse(ckContainer::FoodItemOnPriority(candidates, underWay),
                  orElse(rawSorted(fromFirstPick(processID)), fallback));
}

// Counts what is not burnt on the stations of this process as under way, even if it is far from
// done. Thus a dish on one tandoor also weighs in the choice for the next tandoor.
Dishes Arrival::chooseAmongPeers(int processID, const Dishes& candidates, const Dishes& fallback) const {
    return choose(processID, candidates, underWayAround(StationList::stationsOfProcess(processID)), fallback);
}

// Unlike choose(), this ignores disable_Fp and counts unburnt food at any stage of cooking. A
// needed dish comes back alone, while the fallback, the first load or else the first hand, may
// hold several.
Dishes Arrival::FoodPriorityFunction(int processID) const {
    const Dishes needed =
        ckContainer::FoodItemOnPriority(uncooked(processID), StationList::MakeFoodItemListInProcess());
    return orElse(onlyFirst(needed), rawSorted(orElse(fromFirstPick(processID), fromFirstHand(processID))));
}

void Arrival::OnTandoorClicked(ckTandoor& tandoor) {
    const Dishes candidates = uncooked(tandoor.processID);
    tandoor.PlaceItemToStation(firstOf(chooseAmongPeers(tandoor.processID, candidates, orderedFirst(candidates))),
                               false);
}

void Arrival::OnFryingStationClick(ckFryer& fryer) {
    const Dishes candidates = uncooked(fryer.processID);
    // With priority on, the fallback is narrowed to fromFirstHand(); with priority off, both hands
    // count.
    const Dishes fallback = orderedFirst(disable_Fp ? candidates : fromFirstHand(fryer.processID));
    fryer.PlaceItemToStation(firstOf(chooseAmongPeers(fryer.processID, candidates, fallback)), false);
}

void Arrival::OnIdliClicked(ckIdli& steamer) {
    const Dishes candidates = cookedOrNot(steamer.processID);
    steamer.PlaceItemToStation(firstOf(chooseAmongPeers(steamer.processID, candidates, orderedFirst(candidates))),
                               true);
}

void Arrival::OnSoupClick(ckSoup& pot) {
    if (!pot.isBusy) {
        const int process = pot.processID;
        pot.PlaceItemToStation(firstOf(chooseAmongPeers(process, uncooked(process), rawSorted(fromFirstHand(process)))),
                               true);
    }
}

void Arrival::OnDosaClicked(ckDosa& pan) {
    OnPanClicked(pan);
}

void Arrival::OnAppamClicked(ckAppam& pan) {
    OnPanClicked(pan);
}

void Arrival::OnPanClicked(TwoInputPan& pan) {
    const Dishes candidates = cookedOrNot(pan.processID);
    const Dishes chosen =
        chooseAmongPeers(pan.processID, candidates, disable_Fp ? candidates : orderedFirst(candidates));
    // The choice is matched with what is already in the pan, so a second input has to fit the
    // first.
    pan.PlaceItemToProcessor(ckContainer::getItemsForSameFamily(chosen, pan.getItemFromStation()));
}

void Arrival::OnTawaClicked(ckTawa& tawa) {
    engine::log("tawa clicked >> {0}", tawa.object().name);
    // Set before the choice, so that the hands container already carries the flag while dishes are
    // selected; act() clears it on the next visit.
    hands.isTawaStation = !disable_Fp;
    tawa.PlaceItemToStation(family(chooseForTawa(tawa.processID)));
}

Dishes Arrival::chooseForTawa(int processID) const {
    const Dishes candidates = uncooked(processID);
    if (play::isIn(EnumCusine::IndoChiense)) {
        // Nothing is passed as under way, so food in progress elsewhere does not hold a dish back.
        // The first load picked up is not tried either; the fallback goes straight to the first
        // hand.
        const Dishes needed = disable_Fp ? Dishes() : ckContainer::FoodItemOnPriority(candidates, {});
        return orElse(needed, fromFirstHand(processID));
    }
    Dishes chosen = chooseAmongPeers(processID, candidates, candidates);
    // A single choice is widened to the dishes under the same parent: if it shares that parent
    // with two others, three are returned, and OnTawaClicked() then keeps one family.
    if (!disable_Fp && play::isIn(EnumCusine::Coastal) && chosen.size() == 1) {
        return dishesIn(*chosen.front()->object().parent());
    }
    return chosen;
}

void Arrival::OnKadhaiClicked(ckKadhai& kadhai) {
    const int process = kadhai.processID;
    const Dishes candidates = uncooked(process);
    const Dishes fallback = disable_Fp && play::isIn(EnumCusine::IndoChiense) ? fromFirstHand(process) : candidates;
    kadhai.PlaceItemToStation(family(chooseAmongPeers(process, candidates, fallback)));
}

void Arrival::OnChopperClicked(ckChopper& chopper) {
    if (chopper.isBusy) {
        return;
    }
    const int process = chopper.processID;
    // Food in this chopper and in the storage pots counts as under way as long as it is not burnt;
    // at other stations it must be cooked or nearly so.
    const Dishes underWay = underWayAround(withPots(chopper.object(), kitchen().chopperStorage));
    const Dishes chosen = choose(process, uncooked(process), underWay, rawSorted(fromFirstHand(process)));
    // From a choice of a and b only a is offered when priority is on outside lessons; otherwise
    // the chopper is offered both.
    chopper.SetItemtoChop(disable_Fp || play::isLesson() ? chosen : onlyFirst(chosen));
    if (ports::tutorial().isAlooTutorial) {
        ports::reports().reportScreen(Screens::Level5_Place_For_Chopping_Aloo_Tutorial);
    }
}

void Arrival::OnKessaMixClick(ckKessaMix& mixer) {
    if (!mixer.isBusy) {
        const int process = mixer.processID;
        const Dishes underWay = underWayAround(withPots(mixer.object(), kitchen().kessaStorage));
        mixer.SetItemtoChop(choose(process, uncooked(process), underWay, rawSorted(fromFirstHand(process))));
    }
}

void Arrival::OnDippingStationClick(ckDipping& station) {
    if (!station.isBusy) {
        const Dishes candidates = cookedOrNot(station.processID);
        const Dishes underWay = underWayAround(kitchen().chopperStorage);
        const Dishes chosen = onlyFirst(choose(station.processID, candidates, underWay, orderedFirst(candidates)));
        // The load that was picked up first may be burnt; that goes to the bin, not into the sauce.
        if (chosen.empty() || !chosen.front()->isBurnt()) {
            station.SetItemtoChop(chosen);
        }
    }
}

void Arrival::OnMixingStationClicked(ckMixing& station) {
    const int process = station.processID;
    // No food counts as under way here. The needed dish is sought among the uncooked ones, while
    // the fallback admits cooked ones of one family.
    station.SetItem(choose(process, uncooked(process), {}, family(cookedOrNot(process))));
}

void Arrival::OnMomoClick(ckMomo& steamer) {
    if (!steamer.isBusy) {
        const int process = steamer.processID;
        steamer.SetItemtoChop(family(choose(process, uncooked(process), {}, rawSorted(fromFirstHand(process)))));
    }
}

void Arrival::OnSauceStationClicked(ckSauce& station) {
    const Dishes candidates = cookedOrNot(station.processID);
    const Dishes needed = disable_Fp ? Dishes() : ckContainer::FoodItemOnPriority(candidates, {});
    // With priority off the station is called even with an empty list; with priority on it is
    // called only if there is a candidate.
    if (disable_Fp || !candidates.empty()) {
        station.SetItem(onlyFirst(orElse(needed, orderedFirst(candidates))));
    }
}

void Arrival::OnAutoContainerClicked(ckAutoContainer& pot) {
    // Works the other way round from the busy checks: held food is offered only to a pot that
    // already has something in it, whatever the priority.
    if (!pot.isEmpty) {
        pot.SetItem(family(cookedOrNot(pot.processID)));
    }
}

void Arrival::OnSupplementsStaion(ckChatniStation& station) {
    const Dishes candidates = cookedOrNot(station.processID);
    const Dishes chosen = chooseAmongPeers(station.processID, candidates, orderedFirst(candidates));
    // If nothing was chosen, or the choice already has an add-on, the held combos are offered
    // instead.
    if (!chosen.empty() && !ckChatniStation::alreadyHasAddon(chosen)) {
        station.SetItemForAddon(chosen);
    } else {
        station.SetItemForAddon(hands.getComboItemFromHand());
    }
}

void Arrival::OnSaladAndRiceStation_(ckSaladAndRiceStation& station) {
    // At level 8 the salad is given out and the rice is not; from level 9 both are.
    const int firstLevel = station.stationId == CoastalSide::Rice ? firstRiceLevel : firstSaladLevel;
    if (ckGameController::CuisineInfo().currentLevel < firstLevel) {
        return;
    }
    const Dishes dishes = orderedFirst(cookedOrNot(station.processID));
    const Combos combos = ckContainer::getCombosOnPriority(hands.getComboItemFromHand());
    const Dishes wantedDishes = ckCustomerGenerator::cGenerator->getOrderFoods(dishes, station.stationId);
    const Combos wantedCombos = ckCustomerGenerator::cGenerator->getOrderFoods(combos, station.stationId);

    // What customers have ordered comes first, dishes before combos. Without such a match the
    // dishes are offered if they lack an add-on, and otherwise the combos, even when that list is
    // empty. disable_Fp plays no part.
    if (!wantedDishes.empty()) {
        station.SetItemForAddon(wantedDishes);
    } else if (!wantedCombos.empty()) {
        station.SetItemForAddon(wantedCombos);
    } else if (!dishes.empty() && !ckSaladAndRiceStation::alreadyHasAddon(dishes)) {
        station.SetItemForAddon(dishes);
    } else {
        station.SetItemForAddon(combos);
    }
}

}  // namespace zestora
