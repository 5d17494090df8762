/*
 * Plans how many customers a level gets, makes them ahead of time and seats them with their
 * orders. PoolCustomer first sizes the crowd, with extras for a premium item, then queues one
 * character per customer in unmadeCharacters, and a routine turns that queue into pooled objects a
 * few per frame. InitCustomer takes the next one from the pool, moves it to activeCustomers and
 * gives it a free seat and an order. The getters go through pool(), which finishes the queue
 * first, so they work whether or not the routine is done. The overload that is given an item makes
 * its own customer instead of using a pooled one.
 */
#include "actors/customers/customer.h"
#include "actors/customers/customer_generator.h"
#include "actors/power_up_controller.h"
#include "actors/tables/seat.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "core/ports/hud.h"
#include "core/records/drink_data.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "kitchen/dishes.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/drink.h"

#include <algorithm>

namespace zestora {

namespace {

constexpr int secondsPerExtraCustomer = 5;

/// Making every customer of a long level in the frame that starts it took too long; the first arrives seconds later.
constexpr int customersMadePerStep = 2;

/// Above this level a second cast comes for drinks and premium items.
constexpr int lastEarlyLevel = 60;

/// The position of the first flag that is set.
std::optional<int> firstSet(std::initializer_list<bool> flags) {
    // Example: {false, true, false} gives 1, and all false gives no value. The position doubles as
    // the drink id, so the order of the flags in each call matters.
    const auto* found = std::ranges::find(flags, true);
    return found != flags.end() ? std::optional(static_cast<int>(found - flags.begin())) : std::nullopt;
}

std::optional<int> momosAlone(const DrinkProablity& wish) {
    return firstSet({wish.isChickenChillyOnly, wish.isChickenSoyaOnly, wish.isVegChillyOnly, wish.isVegSoyaOnly});
}

/// The drink id of a customer who wants no dish.
std::optional<int> drinkAlone(const DrinkProablity& wish) {
    if (wish.isOnlyDrink) {
        // Zero is a real drink id, so "no drink" has to be the empty optional.
        return 0;
    }
    if (wish.isOnlySpecialdDrink) {
        return wish.specialDrinkID;
    }
    const auto soup = firstSet({wish.isOnlyPrawnSoup, wish.isOnlyCrabSoup});
    return soup ? soup : momosAlone(wish);
}

// Reads just the flags of the current cuisine; an empty result means food alone.
std::optional<int> drinkWithFood(const DrinkProablity& wish) {
    switch (ckGameController::CurrentCusine()) {
    case EnumCusine::Coastal: return wish.isCrabSoupWithFood ? ckDrink::crabSoup : firstSet({wish.isPrawnSoupWithFood});
    case EnumCusine::IndoChiense:
        return firstSet({wish.isChickenChillyWithFood, wish.isChickenSoyaWithFood, wish.isVegChillyWithFood,
                         wish.isVegSoyaWithFood});
    default: return firstSet({wish.isDrinkwithFood});
    }
}

const std::vector<int>& charactersOf(const iObjects& order) {
    return order.isComboitem ? order.comboItem->iCustomersIds : order.item->iCustomersIds;
}

template <class T>
const T& pickFrom(const std::vector<T>& choices) {
    // The list must not be empty; both callers use character 0 in that case. Passing the size
    // relies on randomInt excluding its upper bound, as at() would throw on it.
    return choices.at(static_cast<std::size_t>(engine::randomInt(0, static_cast<int>(choices.size()))));
}

void seatCustomer(ckCustomer& customer, ckSeat& seat) {
    // Claimed at once, so that getAvailableTable doesn't hand out the same seat again.
    seat.isSeatAvailable = false;
    seat.SetCustomer(customer);
    customer.currentSeat(seat);
    customer.object().setPosition(seat.object().position());
}

void orderFood(ckCustomer& customer, const std::shared_ptr<iObjects>& order, std::optional<int> drink) {
    customer.SetItem(order);
    customer.SetTableObject(customer.getItemSprite(), drink.has_value(), drink.value_or(0));
}

}  // namespace

void ckCustomerGenerator::PoolCustomer() {
    CheckandApplyPowerUp();
    GenerateCustomers();
}

void ckCustomerGenerator::CheckandApplyPowerUp() {
    const int regulars = LevelConfigure::instance->currentLevel.totalNumberOfCustomersToServe;
    int extra = 0;
    int premiumId = 0;
    if (const UIDrinkData* premium = ckPowerUpController::instance->GetSpecialDish(); premium && premium->id != 0) {
        // Example: 30 regulars with a 10 percent increase give 3 extra; a minimum of 5 raises that
        // to 5, and the bonus time becomes 25 seconds.
        extra = std::max(engine::roundToInt(static_cast<float>(regulars * premium->PercentOfCustomerIncrease) / 100),
                         premium->MininimAdditon);
        premiumId = premium->id;
        bonusTimeForLevel = extra * secondsPerExtraCustomer;
    }
    totalNumberOfCustomerToSpawn = regulars + extra;
    LevelConfigure::instance->SetDrinksProbability(totalNumberOfCustomerToSpawn, extra, premiumId);
}

void ckCustomerGenerator::GenerateCustomers() {
    const LevelConfigure& level = *LevelConfigure::instance;
    const auto& orders = level.configuredItems;
    // Stays within the list that holds each customer's wish: the orders in the new dialect,
    // drinksList in the old. The inner max keeps a negative count from turning into a huge
    // unsigned one.
    const auto planned = std::min(static_cast<std::size_t>(std::max(totalNumberOfCustomerToSpawn, 0)),
                                  level.isNewXML ? orders.size() : level.drinksList.size());

    // The old dialect queues only the orders for food.
    std::size_t foodOrders = 0;
    for (std::size_t place = 0; place < planned; ++place) {
        const DrinkProablity wish = level.isNewXML ? orders.at(place)->drinkProablityREF.value_or(DrinkProablity{})
                                                   : level.drinksList.at(place);
        if (!wish.wantsDish()) {
            planCustomer(charactersFor(wish));
            continue;
        }
        // In the new dialect customer and order share a position. In the old one the count
        // advances only for customers who eat: if the second of three wants just a drink, the
        // third gets order 1.
        const std::size_t order = level.isNewXML ? place : foodOrders++;
        // Reached only in the old dialect, when there are fewer food orders than customers who
        // eat.
        if (order >= orders.size()) {
            break;
        }
        planCustomer(charactersOf(*orders.at(order)));
    }
    // A routine that is still running picks up the new entries itself, so a second one isn't
    // started.
    if (!unmadeCharacters.empty() && !makingRoutine.isRunning()) {
        makingRoutine = startRoutine(MakePlannedCustomers());
    }
}

void ckCustomerGenerator::planCustomer(const std::vector<int>& characters) {
    unmadeCharacters.push_back(characters.empty() ? 0 : pickFrom(characters));
}

void ckCustomerGenerator::makeNextPlanned() {
    const auto character = static_cast<std::size_t>(unmadeCharacters.front());
    unmadeCharacters.pop_front();
    customers.emplace_back(customerTemplates.at(character).instantiate(object()).get<ckCustomer>());
}

engine::Routine ckCustomerGenerator::MakePlannedCustomers() {
    while (!unmadeCharacters.empty()) {
        co_await engine::nextFrame();
        // pool() may have emptied the queue during the wait, so it is tested again before each
        // customer.
        for (int made = 0; made < customersMadePerStep && !unmadeCharacters.empty(); ++made) {
            makeNextPlanned();
        }
    }
}

// Makes whatever is still queued in one go, so the caller sees the full pool. A running routine
// then finds nothing left and ends.
ckCustomerGenerator::Customers& ckCustomerGenerator::pool() {
    while (!unmadeCharacters.empty()) {
        makeNextPlanned();
    }
    return customers;
}

void ckCustomerGenerator::GenerateTutorialCustomer() {
    std::vector<int> availableCustomers;
    for (std::size_t character = 0; character < customerTemplates.size(); ++character) {
        // The level that introduces a character is a field of its component, so a sample is made
        // to read it and destroyed at once.
        engine::Object& sample = customerTemplates.at(character).instantiate(object());
        if (sample.get<ckCustomer>().indroducedInLevel <= LevelConfigure::instance->currentLevel.levelNumber) {
            availableCustomers.push_back(static_cast<int>(character));
        }
        sample.destroyNow();
    }
    pool().emplace_back(createCustomer(availableCustomers));
}

// Meant for wishes without a dish: what is not a plain drink, a special drink or a soup is taken
// for momos.
const std::vector<int>& ckCustomerGenerator::charactersFor(const DrinkProablity& drinks) const {
    const bool isLate = LevelConfigure::instance->currentLevel.levelNumber > lastEarlyLevel;
    if (drinks.isOnlyDrink) {
        return isLate ? iCustomerindexsNorthenDrink : iCustomerindexsSouthernDrink;
    }
    if (drinks.isOnlySpecialdDrink) {
        return isLate ? iCustomerindexsNorthenMeal : iCustomerindexsSouthernMeal;
    }
    return drinks.isOnlyCrabSoup || drinks.isOnlyPrawnSoup ? iCustomerindexsCoastalDrink
                                                           : iCustomerindexsIndoChinaDrink;
}

ckCustomer& ckCustomerGenerator::createCustomer(const std::vector<int>& characters) {
    const int character = characters.empty() ? 0 : pickFrom(characters);
    return customerTemplates.at(static_cast<std::size_t>(character)).instantiate(object()).get<ckCustomer>();
}

engine::Ref<ckCustomer> ckCustomerGenerator::GetCustomer() {
    return cGenerator->bringIn(cGenerator->pool().begin());
}

engine::Ref<ckCustomer> ckCustomerGenerator::GetCustomer(int characterId) {
    // If no pooled customer has the id, bringIn gets end() and returns an empty reference.
    return cGenerator->bringIn(std::ranges::find_if(
        cGenerator->pool(), [characterId](const auto& pooled) { return pooled->iCustomerID == characterId; }));
}

engine::Ref<ckCustomer> ckCustomerGenerator::bringIn(Customers::iterator pooled) {
    if (pooled == customers.end()) {
        return {};
    }
    // Copied out before the erase, which invalidates the iterator.
    curentActiveCustomers = *pooled;
    customers.erase(pooled);
    activeCustomers.push_back(curentActiveCustomers);
    curentActiveCustomers->object().setActive(true);
    if (play::isRegular()) {
        ports::hud().showCustomerCount(static_cast<int>(customers.size()));
    }
    return curentActiveCustomers;
}

engine::Ref<ckSeat> ckCustomerGenerator::getAvailableTable() const {
    const auto seat = std::ranges::find_if(tableref, [](const auto& each) { return each->isSeatAvailable; });
    return seat != tableref.end() ? *seat : nullptr;
}

void ckCustomerGenerator::InitCustomer() {
    if (!play::isServiceRunning()) {
        return;
    }
    const auto seat = getAvailableTable();
    if (!seat) {
        return;
    }
    checkForUrgentCustomer = true;
    // Fetched before the seat is claimed, so an empty pool leaves the seat free.
    const auto customer = GetCustomer();
    if (!customer) {
        return;
    }
    seatCustomer(*customer, *seat);

    LevelConfigure& level = *LevelConfigure::instance;
    const DrinkProablity wish = level.GetDrinksAvailability();
    if (const auto drink = drinkAlone(wish)) {
        customer->SetTableObject({}, true, *drink);
    } else {
        orderFood(*customer, LevelConfigure::getItemForCustomers(), drinkWithFood(wish));
    }
    // In the new dialect each customer has an entry, with or without food, so the front one is
    // dropped after each arrival to keep the list in step.
    if (level.isNewXML && !level.configuredItems.empty()) {
        level.configuredItems.erase(level.configuredItems.begin());
    }
}

// The item is read only when none of the drink flags is set, so it may be null for a drink
// customer.
void ckCustomerGenerator::InitCustomer(const std::shared_ptr<iObjects>& item, bool isOnlyDrink, bool specialDrink,
                                       bool isOnlyCrabSoup, bool isOnlyPrawnSoup) {
    const auto seat = getAvailableTable();
    if (!seat || !play::isRunning()) {
        return;
    }
    const DrinkProablity wish{.isOnlyDrink = isOnlyDrink,
                              .isOnlySpecialdDrink = specialDrink,
                              .specialDrinkID = 1,
                              .isOnlyCrabSoup = isOnlyCrabSoup,
                              .isOnlyPrawnSoup = isOnlyPrawnSoup};
    const auto drink = drinkAlone(wish);
    pool();  // the pooled customers come first among the children
    ckCustomer& customer = createCustomer(drink ? charactersFor(wish) : charactersOf(*item));
    customer.object().setActive(true);
    curentActiveCustomers = customer;
    seatCustomer(customer, *seat);

    if (drink) {
        customer.SetTableObject({}, true, *drink);
    } else if (play::isIn(EnumCusine::IndoChiense) && !item->isComboitem && isMomo(item->item->itemId)) {
        // Momos are ordered as a drink id and no food order is set here; wantsMomos compares that
        // id.
        customer.SetTableObject({}, true, momoDrinkId(item->item->itemId));
    } else {
        orderFood(customer, item, std::nullopt);
        customer.cWaitingBar->object().setActive(false);
    }
    Events::onCustomerAppear.raise();
}

}  // namespace zestora
