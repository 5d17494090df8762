/*
 * Plays kitchen levels through taps and checks where the chef goes, what ends up in the hands and
 * on the stations, and how food priority chooses between dishes. Tests enter the kitchen and start
 * a level with `play`, then use `tapOn` to queue targets or `visit` to deal with them one by one.
 * The priority switch is written to a local file before the game starts. `ChefsPriority` repeats
 * its steps with the switch served and without it.
 */
#include "actors/chef/arrival.h"
#include "actors/chef/food_priority.h"
#include "engine/anim/skeleton.h"
#include "engine/space/path_agent.h"
#include "kitchen/pots/container_base.h"
#include "kitchen/processors/chopper.h"
#include "kitchen/stations/drink.h"
#include "kitchen/stations/dustbin.h"
#include "kitchen/stations/power_up_table_station.h"
#include "kitchen/stations/warming.h"
#include "northern_floor.h"

#include <algorithm>

namespace zestora {
namespace {

class Chef : public NorthernFloor {
protected:
    static long checkMarks() {
        // Only active marks directly under the scene root count, so a mark that is switched off
        // but kept doesn't distort the number.
        return std::ranges::count_if(engine::sceneRoot().children(), [](const auto& object) {
            return object->name == "GreenCheckMark" && object->isActiveSelf();
        });
    }

    static const engine::Skeleton& drawing() { return *chef().object().findInChildren<engine::Skeleton>(); }

    // Points the remote configuration at a file in the test's folder, so the switch is read the
    // way a served one would be, without a network.
    void setPrioritySwitch(const std::string& text) {
        platform::services().settings.remoteConfig.address =
            "file://" + folder.write("served.json", R"({"FoodPriorityDisable": ")" + text + "\"}");
    }
};

TEST_F(Chef, VisitsWhatWasTappedInOrder) {
    enter();
    play({TikkaSlot, ChickenSlot});
    // The end state tells the order: the paneer has to reach the tandoor before the chicken is
    // fetched for the tandoor to hold the one and the left hand the other.
    tapOn(plateOf(Paneer));
    tapOn(the<ckTandoor>());
    tapOn(plateOf(Chicken));
    EXPECT_EQ(checkMarks(), 3);

    runUntil([] { return !chef().isMove; });
    step();
    EXPECT_EQ(the<ckTandoor>().getItemFromStation()->foodItem->itemId, PaneerTikka);
    EXPECT_EQ(dishIn(hands().leftHandPlate), TandooriChicken);
    EXPECT_EQ(checkMarks(), 0);
    run(0.5f);
    EXPECT_EQ(drawing().animationName(), "Tamsi_IdleAnimL");
}

TEST_F(Chef, AFullQueueOnlyMarksFurtherTapsAndTheLevelsEndClearsAll) {
    enter();
    play({TikkaSlot});
    const engine::Vec3 start = chef().object().position();
    // Almost standing still, the chef can't reach the dustbin and take targets off the queue while
    // it fills.
    chef().agent().maxSpeed = 0.1f;
    for (int i = 0; i < 26; ++i) {
        tapOn(the<ckDustbin>());
    }
    // The 26th tap leaves its mark but finds no place in the queue of 25.
    EXPECT_EQ(chef().playerTargetList.size(), 25u);
    EXPECT_EQ(checkMarks(), 26);

    ckGameController::ChangeState(GameState::End);
    EXPECT_TRUE(chef().playerTargetList.empty());
    EXPECT_EQ(checkMarks(), 0);
    EXPECT_EQ(chef().object().position(), start);
}

TEST_F(Chef, TakesNoTapsInAPause) {
    enter();
    play({TikkaSlot});
    ckGameController::ChangeState(GameState::Pause);
    tapOn(plateOf(Paneer));
    EXPECT_TRUE(chef().playerTargetList.empty());
}

TEST_F(Chef, PassesBehindAndBeforeTheIslands) {
    enter();
    play({AlooTikkaSlot});
    // The chopper's depth is the yardstick: the chef's drawing must have a greater z when working
    // at it and a smaller one at the potato plate.
    const float island = the<ckChopper>().object().position().z;
    visit(the<ckChopper>());
    EXPECT_GT(drawing().object().position().z, island);
    visit(plateOf(Aloo));
    EXPECT_LT(drawing().object().position().z, island);
}

TEST_F(Chef, ReadsThePrioritySwitchAsItStands) {
    // The entries are matched to the cuisines by position. The second carries a space and does not
    // count as a 1, the third is a plain 1 and turns priority off for the coastal cuisine, and the
    // last two cuisines have no entry, which leaves priority on.
    setPrioritySwitch("0, 1,1");
    startGame();
    const auto entries = readFoodPrioritySwitch();
    const std::pair<EnumCusine, bool> cases[] = {{EnumCusine::Northen, false},
                                                 {EnumCusine::Southern, false},
                                                 {EnumCusine::Coastal, true},
                                                 {EnumCusine::IndoChiense, false},
                                                 {EnumCusine::SpecialEventCuisine, false}};
    for (const auto& [cuisine, isOff] : cases) {
        // The check takes no cuisine of its own, so the current one has to be set before each
        // call.
        ckGameController::SetCurrentCusine(cuisine);
        EXPECT_EQ(CheckFoodPriorityDisable(entries), isOff) << static_cast<int>(cuisine);
    }
    EXPECT_TRUE(wasLogged("getting excep at check food priority "));
}

// The parameter says whether a switch of four zeros is served. Zeros leave food priority on, so
// true is the run with priority and false the run without it.
class ChefsPriority : public Chef, public testing::WithParamInterface<bool> {};

TEST_P(ChefsPriority, DecidesBetweenTheLeftHandAndTheEarliestOrder) {
    if (GetParam()) {
        setPrioritySwitch("0,0,0,0");
    }
    enter();
    play({ChickenSlot, TikkaSlot});
    awaitOrder(1);
    // The paneer is taken first and so leads in the left hand, although the chicken was ordered
    // first. With priority on, the order decides and the chicken is roasted; without it, the left
    // hand does.
    visit(plateOf(Paneer));
    visit(plateOf(Chicken));
    visit(the<ckTandoor>());
    EXPECT_EQ(the<ckTandoor>().getItemFromStation()->foodItem->itemId, GetParam() ? TandooriChicken : PaneerTikka);
}

TEST_P(ChefsPriority, LeavesChoppedPotatoOpenToEveryDish) {
    if (GetParam()) {
        setPrioritySwitch("0,0,0,0");
    }
    enter();
    play({SamosaSlot});
    awaitOrder();
    visit(plateOf(Aloo));
    visit(the<ckChopper>());
    auto& pot = the<ckChoppedContainer>();
    runUntil([&pot] { return static_cast<bool>(pot.getItem()); });
    // Priority narrows the pot to one dish, and without it there are two. Either way the potato
    // must still be able to become an aloo tikka, although only a samosa is ordered.
    EXPECT_EQ(dishesIn(pot.object()).size(), GetParam() ? 1u : 2u);
    visit(pot);
    visit(the<ckTandoor>());
    EXPECT_EQ(the<ckTandoor>().getItemFromStation()->foodItem->itemId, AlooTikka);
    EXPECT_FALSE(pot.getItem());
}

INSTANTIATE_TEST_SUITE_P(OffAndOn, ChefsPriority, testing::Bool());

TEST_F(Chef, WithFullHandsKeepsTheOrderedDishAndExchangesTheOtherLoad) {
    enter();
    play({TikkaSlot, ChickenSlot});
    // The lassi is parked at the warming station first. Later the ordered tikka stays in the left
    // hand, while the raw chicken in the right changes places with the lassi.
    fetchLassi();
    visit(the<ckWarming>());
    roast(Paneer);
    visit(plateOf(Chicken));

    visit(the<ckWarming>());
    EXPECT_EQ(dishIn(hands().leftHandPlate), PaneerTikka);
    EXPECT_EQ(hands().getDrinkHandWithID(ckDrink::plainDrink), hands().rightHandPlate);
    EXPECT_EQ(the<ckWarming>().getItemFromStation()->foodItem->rawItemId, Chicken);
}

TEST_F(Chef, AnExchangedComboKeepsItsAddOns) {
    enter();
    play({PlatterSlot});
    awaitOrder();
    roast(Paneer);
    roast(Chicken);
    // Marks the combo, so that the test can tell whether its add-on data survives being put down
    // and picked up again.
    hands().getLeftHandCombo()->hasAddOn = true;
    hands().getLeftHandCombo()->coastalAddonId = CoastalSide::Rice;
    visit(the<ckWarming>());
    visit(plateOf(Paneer));
    visit(plateOf(Chicken));

    visit(the<ckWarming>());
    const auto combos = hands().getComboItemFromHand();
    ASSERT_EQ(combos.size(), 1u);
    EXPECT_TRUE(combos.front()->hasAddOn);
    EXPECT_EQ(combos.front()->coastalAddonId, CoastalSide::Rice);
}

TEST_F(Chef, JoinsAParkedHalfWhileHoldingItsIngredient) {
    enter();
    play({PlatterSlot, AlooTikkaSlot});
    awaitOrder();
    roast(Chicken);
    visit(the<ckWarming>());
    // The potato just occupies the left hand, so that the paneer tikka lands in the right one. The
    // dustbin then frees the left hand for the raw chicken.
    visit(plateOf(Aloo));
    roast(Paneer);
    visit(the<ckDustbin>());
    visit(plateOf(Chicken));
    ASSERT_EQ(dishIn(hands().leftHandPlate), TandooriChicken);
    ASSERT_EQ(dishIn(hands().rightHandPlate), PaneerTikka);

    // Both hands are full, and the raw chicken has the same dish id as the parked half. The tikka
    // must still join the finished chicken on the station.
    visit(the<ckWarming>());
    EXPECT_EQ(hands().getComboItemFromHand().size(), 1u);
}

TEST_F(Chef, NeverExchangesAPremiumItem) {
    enter();
    take(EnumPowerUps::Precooked_Meal);
    play({TikkaSlot, TikkaSlot, TikkaSlot, TikkaSlot});
    run(4);
    visit(plateOf(Paneer));
    visit(the<ckWarming>());
    // The two visits fill both hands with premium items. If both are still there afterwards and
    // the paneer is still on the station, nothing was exchanged.
    visit(the<ckPowerUpTableStation>());
    visit(the<ckPowerUpTableStation>());

    visit(the<ckWarming>());
    EXPECT_EQ(chef().object().findAllInChildren<ckDrink>().size(), 2u);
    EXPECT_EQ(the<ckWarming>().getItemFromStation()->foodItem->rawItemId, Paneer);
}

TEST_F(Chef, NeverExchangesABurntDish) {
    enter();
    play({TikkaSlot, ChickenSlot});
    visit(plateOf(Chicken));
    visit(the<ckWarming>());
    roast(Paneer);
    // The burnt state is set by hand, which spares the test the wait for a real burn.
    hands().getCookedItem()->currentFoodState = ckFoodItem::iStates::BURENED;
    roast(Paneer);
    hands().getCookedItem()->currentFoodState = ckFoodItem::iStates::BURENED;

    visit(the<ckWarming>());
    EXPECT_EQ(the<ckWarming>().getItemFromStation()->foodItem->rawItemId, Chicken);
}

TEST_F(Chef, ForAnyStationPicksTheDishThatIsNotYetOnItsWay) {
    enter();
    play({TikkaSlot, ChickenSlot});
    awaitOrder(1);
    visit(plateOf(Paneer));
    visit(the<ckTandoor>());
    // This second paneer repeats the dish already in the tandoor, so the chicken is the one that
    // is still lacking.
    visit(plateOf(Paneer));
    visit(plateOf(Chicken));
    const Dishes chosen = Arrival(chef(), false).FoodPriorityFunction(the<ckTandoor>().processID);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.front()->foodItem->itemId, TandooriChicken);
}

TEST_F(Chef, VariesALongIdle) {
    enter();
    // The handler is called directly, without waiting for animations to end. Of the three numbers
    // tried, only 3 brings the other idle.
    chef().OnCompleteAnimation(2);
    EXPECT_EQ(drawing().animationName(), "Tamsi_IdleAnim");
    chef().OnCompleteAnimation(3);
    EXPECT_EQ(drawing().animationName(), "Tamsi_1stIdleAnim");
    chef().OnCompleteAnimation(1);
    EXPECT_EQ(drawing().animationName(), "Tamsi_IdleAnim");
}

}  // namespace
}  // namespace zestora
