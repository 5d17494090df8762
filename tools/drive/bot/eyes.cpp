/*
 * Turns the live scene into the view that the planner works on. The first look lists the places of
 * the kitchen with their fixed traits; every look then reads the hands, the state of each place
 * and the waiting orders afresh. News passes through hasSunkIn, which remembers from look to look
 * when a thing was first seen, so the looks must come regularly. Wishes point to their tables
 * inside the view, so the list of places must not grow while they are in use.
 */
#include "drive/bot/eyes.h"

#include "actors/chef/player_controller.h"
#include "actors/customers/customer.h"
#include "actors/tables/customer_location.h"
#include "core/kitchen_scene/section_geometry.h"
#include "core/level/level_configure.h"
#include "engine/engine.h"
#include "engine/space/collider.h"
#include "kitchen/hands/container.h"
#include "kitchen/pots/auto_container.h"
#include "kitchen/processors/auto.h"
#include "kitchen/processors/dipping.h"
#include "kitchen/processors/mixing.h"
#include "kitchen/processors/sauce.h"
#include "kitchen/stations/chatni_station.h"
#include "kitchen/stations/drink.h"
#include "kitchen/stations/drink_station.h"
#include "kitchen/stations/dustbin.h"
#include "kitchen/stations/idli.h"
#include "kitchen/stations/power_up_table_station.h"
#include "kitchen/stations/raw_item_plate.h"
#include "kitchen/stations/salad_and_rice_station.h"
#include "kitchen/stations/timed_station.h"
#include "kitchen/stations/two_input_pan.h"
#include "kitchen/stations/warming.h"

#include <algorithm>

namespace drive::bot {

using namespace zestora;
using Kind = Place::Kind;

namespace {

template <class... Components>
bool carriesAny(const engine::Object& object) {
    return (static_cast<bool>(object.find<Components>()) || ...);
}

Kind kindOf(const engine::Object& object) {
    // The first row that is true wins. Cookers, pans and rice cookers have a ckStationBase too, so
    // their rows must stand before the general one for Station. What matches no row is a Store.
    const std::pair<bool, Kind> kinds[] = {
        {carriesAny<ckRawItemPlate>(object), Kind::RawPlate},
        {carriesAny<TimedStation>(object), Kind::Cooker},
        {carriesAny<TwoInputPan>(object), Kind::Pan},
        {carriesAny<ckMixing, ckSauce, ckChatniStation, ckSaladAndRiceStation>(object), Kind::Instant},
        {carriesAny<ckAuto>(object), Kind::RiceCooker},
        {carriesAny<ckAutoContainer>(object), Kind::RicePot},
        {carriesAny<ckWarming>(object), Kind::Slot},
        {carriesAny<ckStationBase>(object), Kind::Station},
        {carriesAny<ckDustbin>(object), Kind::Bin},
        {carriesAny<ckCustomerLocation>(object), Kind::Table}};
    const auto* match = std::ranges::find(kinds, true, &std::pair<bool, Kind>::first);
    return match != std::end(kinds) ? match->second : Kind::Store;
}

/// 0 for a place that does no work on food.
int processOf(const engine::Object& object) {
    if (const auto sides = object.find<ckSaladAndRiceStation>()) {
        return sideProcess(sides->stationId);
    }
    if (const auto chutney = object.find<ckChatniStation>()) {
        return chutney->processID;
    }
    if (const auto pot = object.find<ckAutoContainer>()) {
        return pot->processID;
    }
    const auto station = object.find<ckStationBase>();
    // A warming slot gives 0 even if it is a station, so the planner does not take it for a place
    // that works on food.
    return station && !carriesAny<ckWarming>(object) ? station->processID : 0;
}

/// Soups and momos are ordered as drinks but cooked as dishes.
int itemOfDrink(int drinkId) {
    return dishOfDrink(drinkId).value_or(drinkItem(drinkId));
}

// The flag keeps the planner from parking a drink in a slot, as isFinishedDish turns such loads
// down.
Load loadOf(const ckDrink& drink) {
    return {.foods = {{itemOfDrink(drink.pid)}}, .isDrinkOrCombo = true};
}

Load dishesOn(const engine::Object& holder) {
    Load load;
    for (const auto& dish : dishesIn(holder)) {
        if (dish->isBurnt()) {
            // One burnt dish drops the foods gathered so far, so no job can claim anything from
            // this holder.
            return {.isBurnt = true};
        }
        const ckItem& recipe = *dish->foodItem;
        // Of a family only the first dish can be served, and one that was cooked out of turn can go nowhere.
        const bool isLost = (dish->nextPID == ckFoodItem::finished && !load.foods.empty()) ||
                            (dish->nextPID == ckFoodItem::notStarted && dish->isCooked());
        // A recipe without processes is skipped, which makes front() valid below. A dish not yet
        // started gets the first process of its recipe: with processes 3, 5, 9 its next is 3.
        if (!recipe.processIds.empty() && !isLost) {
            const int next = dish->nextPID == ckFoodItem::notStarted ? recipe.processIds.front() : dish->nextPID;
            load.foods.push_back({recipe.itemId, next, dish->coastal_AddOn});
        }
    }
    return load;
}

Load loadInHand(const engine::Object& hand) {
    if (!hand.isActiveSelf()) {
        return {};
    }
    if (const auto drink = hand.findInChildren<ckDrink>()) {
        return loadOf(*drink);
    }
    if (const auto combo = hand.findInChildren<ckComboFoodItem>()) {
        // Missing chutney comes before a missing side, because Job::nextProcess asks for the side
        // only once next is finished.
        const bool lacksChutney = combo->comboItem->hasAddOn && !combo->hasAddOn;
        const Food food{combo->comboItem->comboID, lacksChutney ? chutneyProcess : finished, combo->coastalAddonId};
        return {.foods = {food}, .isDrinkOrCombo = true};
    }
    return dishesOn(hand);
}

Load loadInStore(const engine::Object& store) {
    if (const auto drinks = store.find<ckDrinkStation>()) {
        return drinks->getItem() ? loadOf(drinks->getItem()->get<ckDrink>()) : Load();
    }
    if (const auto premium = store.find<ckPowerUpTableStation>()) {
        return premium->isStationEnabled() ? loadOf(premium->Drink->get<ckDrink>()) : Load();
    }
    return dishesOn(store);
}

std::size_t handThatTheBinTakes(const ckContainer& hands) {
    using Rank = ckContainer::TrashPriority;
    const Rank left = ckContainer::getItemTrashID(hands.leftHandPlate).rank;
    const Rank right = ckContainer::getItemTrashID(hands.rightHandPlate).rank;
    // The left hand is chosen if the right has nothing for the bin, or if the left ranks no later
    // than the right and before CookedFood. With cooked food in both hands the result is 1, the
    // right hand.
    return right == Rank::None || (left <= right && left < Rank::CookedFood) ? 0 : 1;
}

}  // namespace

void Eyes::learnLayout() {
    const engine::Object& kitchen = ckSectionGeomatry::geomatry->object();
    for (const auto& collider : kitchen.findAllInChildren<engine::Collider>()) {
        engine::Object& object = collider->object();
        // An object may have more colliders than one. Only the one that find() returns counts, so
        // each object is listed once.
        if (object.tag == "targetCol" && collider == object.find<engine::Collider>()) {
            view.places.push_back(
                {.object = object,
                 .stand = object.findChild("pos")->position(),
                 .kind = kindOf(object),
                 .process = processOf(object),
                 .makesCombos =
                     carriesAny<TimedStation, TwoInputPan, ckIdli, ckWarming, ckDipping, ckDippingContainer>(object)});
        }
    }
}

const View& Eyes::look() {
    if (view.places.empty()) {
        learnLayout();
    }
    const ckContainer& hands = *PlayerController::player->contain;
    view.chef = hands.object().position();
    view.hands = {loadInHand(*hands.leftHandPlate), loadInHand(*hands.rightHandPlate)};
    view.binnedHand = handThatTheBinTakes(hands);

    // Tables add their wishes while the places are gone through, so the old ones must be cleared
    // first.
    view.wishes.clear();
    for (Place& place : view.places) {
        lookAt(place);
    }
    // listJobs hands out loads in this order, so the least patient customer gets first claim. The
    // sort is stable, which keeps a customer's food ahead of the drink.
    std::ranges::stable_sort(view.wishes, {}, &Wish::secondsLeft);
    // Only what was asked about in this look is carried over. News that was gone for one look
    // starts its wait again, and entries for vanished entities do not pile up.
    firstSeen = std::exchange(stillInSight, {});
    return view;
}

void Eyes::lookAt(Place& place) {
    const engine::Object& object = *place.object;
    place.isOpen = object.get<engine::Collider>().isRunning();
    // Returning here also skips hasSunkIn, so whatever shows at a closed place waits its full
    // reaction time once the place opens.
    if (!place.isOpen) {
        place.load = {};
        place.isReady = false;
        return;
    }

    switch (place.kind) {
    case Kind::RawPlate: {
        const auto ingredient = object.get<ckRawItemPlate>().itemContains;
        place.rawId = ingredient ? ingredient->foodItem->rawItemId : 0;
        break;
    }
    case Kind::Cooker:
    case Kind::Station:
    case Kind::Pan:
    case Kind::RiceCooker: {
        place.load = dishesOn(object);
        const bool isBusy = object.get<ckStationBase>().isBusy;
        // Food whose next process is still the place's own has not been worked on yet. On a
        // station with process 4, a dish with next 4 is untouched, and one that has moved on to 5
        // can be taken.
        const bool isUntouched = std::ranges::count(place.load.foods, place.process, &Food::next) > 0;
        // hasSunkIn stands last, so the reaction time starts only when the food is done, not when
        // it was put on.
        place.isReady = !place.load.isEmpty() && !isBusy && !isUntouched && hasSunkIn(object);
        const bool lacksPartner = place.kind == Kind::Pan && isUntouched;
        // Food that is done but not yet noticed still counts as working, which keeps the planner
        // away. An untouched dish on an idle pan does not count, as it waits for its partner.
        place.isWorking = isBusy || (!place.load.isEmpty() && !place.isReady && !lacksPartner);
        break;
    }
    case Kind::RicePot: {
        // A pot has no load in the view. Full but unnoticed shows as working, and cookRice counts
        // that as a portion too.
        const bool isFull = !object.get<ckAutoContainer>().isEmpty;
        place.isReady = isFull && hasSunkIn(object);
        place.isWorking = isFull && !place.isReady;
        break;
    }
    case Kind::Store:
        place.load = loadInStore(object);
        place.isReady = !place.load.isEmpty() && hasSunkIn(object);
        place.isWorking = !place.load.isEmpty() && !place.isReady;
        break;
    case Kind::Slot:
        place.load = dishesOn(object);
        // Food in a slot is ready at once, without a reaction time.
        place.isReady = !place.load.isEmpty();
        break;
    case Kind::Table: {
        const auto& table = object.get<ckCustomerLocation>();
        place.isReady = table.isCoinAvailable() && hasSunkIn(object);
        // The customer and the table are separate keys in hasSunkIn, so an order and the coins on
        // the same table each have their own wait.
        if (const auto customer = table.customer(); customer && customer->isWaiting() && hasSunkIn(*customer)) {
            readOrder(*customer, place);
        }
        break;
    }
    // Only isOpen matters here. The load stays empty, which proposeAny requires of a bin.
    case Kind::Instant:
    case Kind::Bin: break;
    }
}

void Eyes::readOrder(const ckCustomer& customer, const Place& table) {
    const Wish wish{.table = &table, .secondsLeft = customer.cutomerValues.customerWaitTime};
    // Once isLastTwoSeconds holds, the food is no longer wished for, but the drink below still is.
    if (customer.foodObject && !customer.isLastTwoSeconds()) {
        Wish& food = view.wishes.emplace_back(wish);
        food.side = customer.costal_AddOn;
        if (const auto& combo = customer.comboItemHolding) {
            food.item = combo->comboID;
            // A combo leaves dish null and names its two halves instead, which listJobs uses to
            // split it into two jobs.
            food.halves = {combo->combo.at(0).get(), combo->combo.at(1).get()};
        } else {
            food.item = customer.itemsHolding->itemId;
            food.dish = customer.itemsHolding.get();
        }
    }
    if (customer.isCustomerWantsaDrink()) {
        Wish& drink = view.wishes.emplace_back(wish);
        drink.item = itemOfDrink(customer.drinkID);
        // A plain drink has no dish and so no recipe: it can only be fetched. The food reference
        // above must not be used from here on, since adding a wish may move the others.
        drink.dish = dishOfDrink(customer.drinkID) ? LevelConfigure::getItemByID(drink.item).get() : nullptr;
    }
}

bool Eyes::hasSunkIn(const engine::Entity& news) {
    // try_emplace keeps an earlier time if there is one. With a reaction time of 0.3, news first
    // seen at 10.0 is held back at 10.1 and let through from 10.3.
    const float since = firstSeen.try_emplace(&news, engine::time()).first->second;
    stillInSight.emplace(&news, since);
    return engine::time() - since >= reactionSeconds;
}

}  // namespace drive::bot
