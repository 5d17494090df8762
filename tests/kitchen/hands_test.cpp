/*
 * Follows what the player carries: how picks fill the two hands, which load the dustbin takes, and
 * how warmers park food, give it back or join it into a combo. Orders matter to several rules, so
 * those tests first wait until a customer has asked for something. Food is either fetched through
 * the normal pick or put straight into a hand with a chosen look.
 */
#include "core/ports/reports.h"
#include "kitchen/kitchen_test.h"
#include "kitchen/stations/drink.h"
#include "kitchen/stations/power_up_table_station.h"

namespace zestora {

namespace {

using enum EnumCusine;

using Hands = KitchenTest;

TEST_F(Hands, TheLeftFillsFirstAndAThirdPickOnlyWarns) {
    open(Northen, {4});
    fetch(4);
    fetch(1);
    fetch(11);
    // One pick can put two ids on a plate: asking for 4 brings 2 along, and 1 brings 6.
    EXPECT_EQ(left(), (Ids{2, 4}));
    EXPECT_EQ(right(), (Ids{1, 6}));
    EXPECT_TRUE(hands().handFullObject->isActiveSelf());
    run(1.5f);
    EXPECT_FALSE(hands().handFullObject->isActiveSelf());
}

// Worked through the rows, a burnt load goes before a raw one, and a cooked dish that nobody
// ordered goes before a chopped one. On a tie the left is binned if both are burnt, but the right
// if both were ordered.
TEST_F(Hands, TheDustbinTakesTheLessUsefulLoad) {
    struct Load {
        int dish;
        FoodLook look;
    };
    struct Case {
        Load left;
        Load right;
        bool keepsLeft;
    };
    constexpr Load ordered{4, FoodLook::COOKED};
    constexpr Load unordered{11, FoodLook::COOKED};
    constexpr Load raw{1, FoodLook::RAW};
    constexpr Load chopped{1, FoodLook::CHOPPED};
    constexpr Load burnt{4, FoodLook::BURN};
    open(Northen, {ordered.dish});
    // Until a customer has ordered the 4, nothing sets it apart from the unordered 11.
    awaitOrder();
    for (const Case& row : {Case{ordered, raw, true},
                            {raw, burnt, true},
                            {burnt, burnt, false},
                            {unordered, chopped, false},
                            {ordered, ordered, true},
                            {chopped, ordered, false}}) {
        hands().RefreshHands();
        hold(row.left.dish, 0, row.left.look);
        hold(row.right.dish, 0, row.right.look);
        hands().OnDustbinClick();
        EXPECT_EQ(hands().leftHandPlate->isActiveSelf(), row.keepsLeft);
        EXPECT_EQ(hands().rightHandPlate->isActiveSelf(), !row.keepsLeft);
    }
}

TEST_F(Hands, ABinnedSoupCostsItsOwnIngredient) {
    open(Coastal, {4});
    constexpr int prawnWaste = 777;
    // An unusual cost on raw item 3 alone, so the penalty can be matched to that ingredient.
    LevelConfigure::getRawItem(3)->levelUpgrade.at(0).wastageCost = prawnWaste;
    engine::Template("food/glass").instantiate(hands().getPlayerHand()).get<ckDrink>().SetDrinkData(ckDrink::prawnSoup);
    visit("Dustbin");
    EXPECT_EQ(ports::reports().trashPenalty, prawnWaste);
}

TEST_F(Hands, ParkedFoodComesBackWithinTheTap) {
    open(Coastal, {4});
    fetch(4);
    const Ids family = left();
    visit("Warmer1");
    EXPECT_EQ(left(), Ids{});
    visit("Warmer1");
    EXPECT_EQ(left(), family);

    hands().RefreshHands();
    hold(4, 1, FoodLook::COOKED);
    visit("Warmer1");
    // An empty dish stands for a tap with nothing to offer. The food is looked up straight
    // afterwards, with no frame in between, so it must be handed back within the call.
    station("Warmer1").PlaceItemToStation(Dish{}, false);
    EXPECT_TRUE(hands().getCookedItemByID(4));
}

TEST_F(Hands, AParkedComboKeepsItsAddOns) {
    open(Coastal, {4});
    engine::Object& made = ckContainer::CombineDishes(LevelConfigure::getComboItem(102));
    made.get<ckComboFoodItem>().hasAddOn = true;
    made.get<ckComboFoodItem>().coastalAddonId = CoastalSide::Salad;
    moveInto(made, *hands().getPlayerHand(), onPlate);
    visit("Warmer1");
    // Makes sure the combo really left the hand; otherwise the checks below would pass without any
    // parking.
    ASSERT_FALSE(hands().getComboItemByID(102));
    visit("Warmer1");
    EXPECT_TRUE(hands().getComboItemByID(102)->hasAddOn);
    EXPECT_EQ(hands().getComboItemByID(102)->coastalAddonId, CoastalSide::Salad);
}

TEST_F(Hands, AnUnfinishedHalfOnAWarmerMakesNoCombo) {
    open(Northen, {102});
    awaitOrder();
    // Chopped but not cooked, so although combo 102 is on order the second tap gives this half
    // back to the free hand instead of joining the two.
    hold(1, 1, FoodLook::CHOPPED);
    visit("Warmer1");
    hold(6, 2, FoodLook::COOKED);
    visit("Warmer1");
    EXPECT_EQ(left(), Ids{6});
    EXPECT_EQ(right(), Ids{1});
}

TEST_F(Hands, AComboReplacesTheWholeLoadOfItsHand) {
    open(Coastal, {101});
    awaitOrder();
    hold(4, 1, FoodLook::COOKED);
    visit("Warmer1");
    // This plate carries 1 and 6 together, and neither may be left behind once the combo is made.
    hold(6, 1, FoodLook::COOKED, hold(1, 1, FoodLook::COOKED));
    visit("Warmer1");
    EXPECT_TRUE(hands().getComboItemByID(101));
    EXPECT_EQ(left(), Ids{});
}

TEST_F(Hands, PriorityPassesOverAnOrderThatIsAlreadyCooking) {
    open(Northen, {4, 11});
    const auto& seated = guests().activeCustomers;
    runUntil([&] { return seated.size() == 2; });
    const Dish second = hold(seated.back()->foodObject->item->itemId, 0, FoodLook::RAW);
    const Dish first = hold(seated.front()->foodObject->item->itemId, 0, FoodLook::RAW);
    const Dish cooking = first->object().clone().get<ckFoodItem>();
    // The dishes are passed in reverse, so the answer shows that seating order decides and not the
    // order of the arguments.
    EXPECT_EQ(ckContainer::FoodItemOnPriority({second, first}, {}), Dishes{first});
    // A copy of the first dish is already cooking, so that order counts as served and the next one
    // is chosen.
    EXPECT_EQ(ckContainer::FoodItemOnPriority({second, first}, {cooking}), Dishes{second});
}

TEST_F(Hands, ThePowerUpTableGivesOnEveryTapUntilGameOver) {
    open(Northen, {4});
    auto& stand = place("PowerUpTable").get<ckPowerUpTableStation>();
    stand.SetPowerUpDrink(4);
    visit("PowerUpTable");
    visit("PowerUpTable");
    // The right hand is full too, so the first tap did not use up the stand's item.
    EXPECT_TRUE(hands().rightHandPlate->findInChildren<ckDrink>()->isSpecialDrink);
    visit("Dustbin");
    EXPECT_EQ(ports::reports().trashPenalty, 0);
    Events::onGameOver.raise();
    EXPECT_FALSE(stand.isStationEnabled());
}

}  // namespace

}  // namespace zestora
