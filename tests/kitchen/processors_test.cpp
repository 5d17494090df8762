/*
 * Checks stations that work for a set time and then hand over a result, first with one pair of
 * timer tests run over several stations, then with single cases. The shared tests take a Job, put
 * its dish in hand, tap the station and watch the place where the result should appear. The single
 * cases cover batches that find no free pot, swaps with full hands, drinks, burnt food and dishes
 * placed without a tap.
 */
#include "core/config/appliance_data.h"
#include "engine/audio/audio_source.h"
#include "kitchen/groups/appliance_group.h"
#include "kitchen/kitchen_test.h"
#include "kitchen/pots/auto_container.h"
#include "kitchen/stations/drink_station.h"

namespace zestora {

namespace {

using enum EnumCusine;

// One timed station with what it needs to start. The result may land in a separate pot, as with
// Chopper and ChoppedPot1, or stay on the station itself, as with VegMomo.
struct Job {
    std::string station;
    EnumCusine cuisine;
    int dish;  ///< 0: it takes nothing
    std::size_t stepsDone;
    std::string endsUpIn;
};

class TimedProcessors : public KitchenTest, public ::testing::WithParamInterface<Job> {
protected:
    void begin() {
        // A dish with steps behind it arrives cooked, such as dish 6 for RedSauceStation after one
        // step. With dish 0, as for RiceCooker, the tap alone must start the work.
        if (GetParam().dish != 0) {
            hold(GetParam().dish, GetParam().stepsDone, GetParam().stepsDone > 0 ? FoodLook::COOKED : FoodLook::RAW);
        }
        visit(GetParam().station);
        ASSERT_TRUE(isBusy());
    }

    static bool isBusy() { return station(GetParam().station).isBusy; }
    static float workSeconds() {
        return static_cast<float>(place(GetParam().station).get<ApplianceGroup>().defaultValue->processTime);
    }

    static bool hasResult() {
        const engine::Object& holder = place(GetParam().endsUpIn);
        // A pot tells by its own flag whether it was filled. Elsewhere a dish has to be found and
        // examined.
        if (const auto pot = holder.find<ckAutoContainer>()) {
            return !pot->isEmpty;
        }
        const Dish dish = firstDishIn(holder);
        // The dish must have been through a process. For VegMomo the raw dish already lies in the
        // place being watched, so its presence alone proves nothing.
        return dish && dish->nextPID != ckFoodItem::notStarted;
    }
};

TEST_P(TimedProcessors, WorkThatFallsDueOutsidePlayEndsWhenPlayGoesOn) {
    open(GetParam().cuisine, {1});
    begin();
    game().SetGameState(GameState::Menu);
    // The work falls due in the menu, with a second to spare, and the pause follows. Neither state
    // may deliver the result, but the first step back in play must.
    run(workSeconds() + 1);
    game().SetGameState(GameState::Pause);
    run(0.4f);
    EXPECT_FALSE(hasResult());
    game().SetGameState(GameState::InGame);
    step();
    EXPECT_TRUE(hasResult());
    EXPECT_FALSE(isBusy());
}

TEST_P(TimedProcessors, TheLastLevelsTimerDoesNotEndTheNextBatch) {
    open(GetParam().cuisine, {1});
    // With ten seconds of work, the old timer would end six seconds into the second batch, which
    // starts four seconds after the first.
    place(GetParam().station).get<ApplianceGroup>().defaultValue->processTime = 10;
    begin();
    Events::onGameOver.raise();
    EXPECT_FALSE(showsBar(GetParam().station));
    run(4);
    begin();
    // Nine seconds in, the old timer's moment has passed and the new batch must still be busy.
    // Another 1.2 seconds brings it to 10.2, just past its own end.
    run(9);
    EXPECT_TRUE(isBusy());
    run(1.2f);
    EXPECT_TRUE(hasResult());
}

// The station name becomes part of the test name, so it has to be unique here and free of
// punctuation.
INSTANTIATE_TEST_SUITE_P(Kitchen, TimedProcessors,
                         ::testing::Values(Job{"Chopper", Northen, 1, 0, "ChoppedPot1"},
                                           Job{"SpiceMixer", Northen, 2, 0, "SpicedPot1"},
                                           Job{"RedSauceStation", Coastal, 6, 1, "DippingPot1"},
                                           Job{"VegMomo", IndoChiense, 21, 0, "VegMomo"},
                                           Job{"RiceCooker", IndoChiense, 0, 0, "RicePot1"}),
                         [](const auto& row) { return row.param.station; });

TEST_F(KitchenTest, TheRiceCookerKeepsItsWorkingSoundGoing) {
    open(IndoChiense, {1});
    visit("RiceCooker");
    EXPECT_TRUE(place("RiceCooker").findInParents<engine::AudioSource>()->loop);
}

TEST_F(KitchenTest, ABurntDishIsNeverDipped) {
    // The address has to be in place before the kitchen opens. This is the setting RandomVisits
    // uses to switch food priority on.
    platform::services().settings.remoteConfig.address =
        "file://" + folder.write("served.json", R"({"FoodPriorityDisable": "0,0,0,0"})");
    open(Coastal, {6});
    awaitOrder();
    const Dish burnt = hold(6, 1, FoodLook::BURN);
    // hold leaves the state at NONE for a burnt look, so it is set here. Cooked, the same dish
    // after the same step is what the station accepts in the Job above.
    burnt->currentFoodState = ckFoodItem::iStates::BURENED;
    visit("RedSauceStation");
    EXPECT_EQ(left(), Ids{6});
    EXPECT_FALSE(station("RedSauceStation").isBusy);
}

TEST_F(KitchenTest, ABatchWithoutAPotWaitsOnTheBoardAndLeavesItOnce) {
    open(Northen, {1});
    for (int batch = 0; batch < 2; ++batch) {
        // The inner call runs first, putting dish 1 in a free hand, and dish 6 then joins it on
        // the same plate.
        hold(6, 0, FoodLook::RAW, hold(1, 0, FoodLook::RAW));
        visit("Chopper");
        await("Chopper");
    }
    // The second batch is still on the board. The first tap takes both dishes to the left hand,
    // and the second must not hand them out again, so the right hand stays empty.
    ASSERT_FALSE(station("Chopper").isStationAvailable());
    visit("Chopper");
    visit("Chopper");
    EXPECT_EQ(left(), (Ids{1, 6}));
    EXPECT_EQ(right(), Ids{});
    EXPECT_TRUE(station("Chopper").isStationAvailable());
}

TEST_F(KitchenTest, FullHandsSwapWithAWaitingBatch) {
    open(Northen, {2});
    for (int batch = 0; batch < 2; ++batch) {
        hold(2, 0, FoodLook::RAW);
        visit("SpiceMixer");
        await("SpiceMixer");
    }
    // Two batches of dish 2 leave one waiting on the mixer. With dishes 4 and 3 filling both
    // hands, the tap puts 3 on the mixer and brings 2 back in its place.
    hold(4, 0, FoodLook::RAW);
    hold(3, 0, FoodLook::RAW);
    visit("SpiceMixer");
    EXPECT_EQ(right(), Ids{2});
    EXPECT_EQ(idsIn(place("SpiceMixer")), Ids{3});
}

TEST_F(KitchenTest, GlassesFillUpToCapacityAndStopAtGameOver) {
    open(Northen, {4});
    ckDrinkStation& drinks = *ckDrinkStation::scriptDrink;
    drinks.upgrades = {{.capacity = 2, .processTime = 2}};
    drinks.SetValuestoStations();
    // Ten seconds would be enough for five glasses at two seconds each, so a count of 2 shows that
    // capacity stops the filling.
    run(10);
    EXPECT_EQ(drinks.GetAvialbleDrinkCount(), 2);
    visit("DrinkStation");
    visit("DrinkStation");
    EXPECT_TRUE(ckContainer::isPlayerHandsFull());

    // The next fill is half a second away.
    runUntil([&] { return drinks.GetAvialbleDrinkCount() == 1; });
    // Game over has to take away the glass that is ready and stop further filling. Five seconds is
    // longer than one fill, so a surviving timer would show in the count.
    Events::onGameOver.raise();
    run(5);
    EXPECT_EQ(drinks.GetAvialbleDrinkCount(), 0);
}

TEST_F(KitchenTest, MomosPlacedSinglyAreLaidOutToo) {
    open(IndoChiense, {1});
    ckStationBase& steamer = station("VegMomo");
    // The dish is placed by a direct call instead of a tap, so the test supplies the station's
    // values itself.
    steamer.stationValues = place("VegMomo").get<ApplianceGroup>().defaultValue;
    const Dish momos = hold(21, 0, FoodLook::RAW);
    steamer.PlaceItemToStation(momos, true);
    await("VegMomo");
    EXPECT_TRUE(momos->isCooked());
    EXPECT_LT(momos->object().localPosition().y, -1);
}

TEST_F(KitchenTest, ADishLeftOnASauceStationIsHandedBack) {
    open(IndoChiense, {1});
    // The dish goes straight onto the station and both hands are empty, so the tap has nothing to
    // give and can only take.
    moveInto(ckContainer::getUnusedFoodItems()->object(), place("SoyaSauceStation"), onPlate);
    visit("SoyaSauceStation");
    EXPECT_EQ(left(), Ids{4});
}

}  // namespace

}  // namespace zestora
