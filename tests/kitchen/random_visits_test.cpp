/*
 * Plays a level with random taps and checks after each one that food is where it belongs. The
 * setup fills the level with random orders and shortens the appliance times. Each turn then picks
 * a collider, mostly one that can move food along, visits it, steps the game and inspects hands,
 * stations and the scene root. When the visits are over, the kitchen gets time to settle and no
 * processing station may still be busy.
 */
#include "core/config/appliance_data.h"
#include "engine/draw/sprite_renderer.h"
#include "kitchen/groups/appliance_group.h"
#include "kitchen/kitchen_test.h"
#include "kitchen/stations/drink.h"
#include "kitchen/stations/power_up_table_station.h"

namespace zestora {

namespace {

using enum EnumCusine;

// The flag picks the other Southern kitchen, which shares its cuisine value with the first.
struct Room {
    EnumCusine cuisine;
    bool isNewSouthern = false;
};

/// A cook without a plan, in each kitchen, with food priority off and on.
class RandomVisits : public KitchenTest, public ::testing::WithParamInterface<std::tuple<Room, bool>> {
protected:
    void openWithTheWholeMenu() {
        const auto [room, hasPriority] = GetParam();
        if (hasPriority) {
            // Written before entering the kitchen. Without it, the run uses the default, with food
            // priority off.
            platform::services().settings.remoteConfig.address =
                "file://" + folder.write("served.json", R"({"FoodPriorityDisable": "0,0,0,0"})");
        }
        enterWithEveryIngredient(room.cuisine, room.isNewSouthern);
        for (const auto& group : engine::sceneRoot().findAllInChildren<ApplianceGroup>()) {
            // One second of work lets batches finish between visits, while twelve seconds before
            // burning leaves room for both good and burnt dishes. The values are replaced before
            // the level starts.
            std::ranges::fill(group->upgrades, Upgrades{.capacity = 2, .processTime = 1, .burningTime = 12});
        }
        std::vector<int> slots(200);
        // Slots are drawn from the whole list, combos included, so the 200 orders can repeat.
        std::ranges::generate(slots, [] { return anyOf(LevelConfigure::instance->itemToConfigure.size()); });
        startLevel(levelOf(lateLevel, slots));
        the<ckPowerUpTableStation>().SetPowerUpDrink(ckKitchenControllerBase::instance->drinks.back().id);
    }

    // Gives an index from 0 to count - 1. Callers use it directly on lists, so count must be above
    // zero.
    static int anyOf(std::size_t count) { return engine::randomInt(0, static_cast<int>(count)); }

    // One ingredient can serve several dishes, and a single ordered one among them is enough.
    static bool isOrderedIngredient(int rawId) {
        return std::ranges::any_of(LevelConfigure::getItemsFromRawID(rawId), [](const auto& dish) {
            return guests().isOrderAvailableForFoodItemID(dish->itemId);
        });
    }

    /// It has food to give, or may take what is in hand.
    static bool isPromising(const engine::Object& target) {
        // The kind of target decides the question. A plate needs an ordered ingredient and a free
        // hand, a customer needs something cooked or a combo in hand, and anything else must take
        // a held dish or have one lying on it.
        if (const auto plate = target.find<ckRawItemPlate>()) {
            return plate->itemContains && !ckContainer::isPlayerHandsFull() &&
                   isOrderedIngredient(plate->itemContains->foodItem->rawItemId);
        }
        if (target.find<ckCustomerLocation>()) {
            return hands().getCookedItem() || !hands().getComboItemFromHand().empty();
        }
        const auto station = target.find<ckStationBase>();
        const bool takesHeldDish = station && !hands().getItemsFromBothHands(station->processID, false).empty();
        return takesHeldDish || firstDishIn(target);
    }

    /// Leans towards what moves food along, or dishes would seldom get far.
    static const engine::Collider& anyTarget() {
        // One time in five, full hands go to the bin. Otherwise food that nobody wants could block
        // both hands for the rest of the run.
        if (ckContainer::isPlayerHandsFull() && anyOf(5) == 0) {
            return place("Dustbin").get<engine::Collider>();
        }
        auto targets = engine::sceneRoot().findAllInChildren<engine::Collider>();
        std::erase_if(targets, [](const auto& target) { return !target->isEnabled(); });
        // Partitioning moves the promising targets to the front and returns the others, so the
        // difference in size is the number of promising ones.
        const auto rest =
            std::ranges::partition(targets, [](const auto& target) { return isPromising(target->object()); });
        const std::size_t promising = targets.size() - rest.size();
        // Three times in four the index stays within the promising front part. With 5 promising
        // out of 20 targets it is then below 5, and otherwise below 20. If nothing is promising,
        // the whole list is used.
        return *targets.at(static_cast<std::size_t>(anyOf(promising > 0 && anyOf(4) > 0 ? promising : targets.size())));
    }

    static bool isShown(const Dish& dish) { return dish->object().get<engine::SpriteRenderer>().isEnabled(); }

    static void expectOneVisibleLoad(const engine::Object& hand) {
        Dishes dishes = dishesIn(hand);
        // Proxies are left out before counting, so they neither make up a load nor have to be
        // visible.
        std::erase_if(dishes, [](const Dish& dish) { return ckContainer::isProxy(*dish); });
        // Dishes sharing a plate count as one load together, while drinks and combos count singly.
        // Two dishes give 1, but a dish beside a drink gives 2 and fails.
        const std::size_t loads = hand.findAllInChildren<ckDrink>().size() +
                                  hand.findAllInChildren<ckComboFoodItem>().size() + (dishes.empty() ? 0 : 1);
        EXPECT_EQ(loads, 1u) << hand.name;
        EXPECT_TRUE(std::ranges::all_of(dishes, isShown)) << hand.name;
    }

    static void expectNothingAstray() {
        for (const auto& hand : {hands().leftHandPlate, hands().rightHandPlate}) {
            // A hidden hand is an empty one and is not checked for a load.
            if (hand->isActiveSelf()) {
                expectOneVisibleLoad(*hand);
            }
        }
        for (const auto& each : ckKitchenControllerBase::instance->processingStations) {
            // An item that a station still refers to must also hang under that station. If it were
            // carried off without clearing the reference, its parent would differ.
            EXPECT_TRUE(!each->item || each->item->object().parent() == &each->object()) << each->object().name;
        }
        // Food directly under the scene root has lost its holder.
        for (const auto& loose : engine::sceneRoot().children()) {
            EXPECT_FALSE(loose->find<ckFoodItem>() || loose->find<ckComboFoodItem>()) << loose->name;
        }
    }
};

TEST_P(RandomVisits, LeaveNoFoodAstrayAndNoStationStuck) {
    openWithTheWholeMenu();
    // The loop stops at the first failure, so the trace names the visit that caused it and later
    // visits add no noise.
    for (int visits = 0; visits < 200 && !HasFailure(); ++visits) {
        const engine::Collider& target = anyTarget();
        SCOPED_TRACE(target.object().name);
        visit(target);
        step();
        expectNothingAstray();
    }
    // Forty seconds is far beyond the one second of work and twelve of burning, so a station still
    // busy here is stuck.
    run(40);
    for (const auto& each : ckKitchenControllerBase::instance->processingStations) {
        EXPECT_FALSE(each->isBusy) << each->object().name;
    }
}

// Six rooms, each with both priority settings, make twelve runs.
INSTANTIATE_TEST_SUITE_P(Kitchen, RandomVisits,
                         ::testing::Combine(::testing::Values(Room{Northen}, Room{Southern}, Room{Southern, true},
                                                              Room{Coastal}, Room{IndoChiense},
                                                              Room{SpecialEventCuisine}),
                                            ::testing::Bool()));

}  // namespace

}  // namespace zestora
