/*
 * Follows customers from arrival to leaving and checks orders, patience, tips, seats and coins,
 * along with the bookkeeping that allocates dishes to orders. Tests start a level with known
 * orders, wait with `awaitOrder`, and often set the patience directly instead of letting it run
 * down. Dishes are cooked in the kitchen or, where cooking doesn't matter, made by `finishedDish`.
 * Time moves when a test steps or runs the game, so the durations are part of what is being
 * checked.
 */
#include "actors/customers/customer_gc.h"
#include "actors/customers/skeleton_animator.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/ports/live_ops.h"
#include "core/ports/menus.h"
#include "engine/anim/skeleton.h"
#include "kitchen/stations/tawa.h"
#include "northern_floor.h"
#include "support/task_log.h"

#include <algorithm>

namespace zestora {
namespace {

class Customers : public NorthernFloor {
protected:
    static int priceOf(Raw raw) { return ckLevelController::getLevelUpgrade(raw).at(0).coinsPerPotion; }

    // A share of 1 is full patience. Scaling by `MaxWaitTime` keeps the share meaningful for
    // orders with different waits.
    static void setPatienceShare(ckCustomer& customer, float share) {
        customer.cutomerValues.customerWaitTime = customer.MaxWaitTime * share;
    }

    /// A loose dish that has been through all its stations.
    static engine::Ref<ckFoodItem> finishedDish(Dish id) {
        // Both `nextPID` and `currentFoodState` matter for a finished dish; a later test spoils
        // one or the other to make a dish unfit for combining.
        auto& dish = engine::sceneRoot().addChild("Dish").add<ckFoodItem>();
        dish.foodItem = LevelConfigure::getItemByID(id);
        dish.nextPID = ckFoodItem::finished;
        dish.currentFoodState = ckFoodItem::iStates::COOKED;
        return dish;
    }
};

TEST_F(Customers, AServedCustomerHoldsTheSeatUntilTheCoinsAreTapped) {
    enter();
    play({TikkaSlot});
    awaitOrder();
    roast(Paneer);
    setPatienceShare(*table().customer(), 1);
    visit(table());
    EXPECT_FALSE(hands().leftHandPlate->isActiveSelf());
    runUntil([] { return table().isCoinAvailable(); });
    // The meal is over, but the seat stays taken and the score stays at 0 until the coins are
    // collected.
    EXPECT_FALSE(guests().tableref.front()->isSeatAvailable);
    EXPECT_EQ(CkCoinCounter::LevelCoinScore, 0);

    tapOn(table());
    // A tap on a table with coins collects them and doesn't send the chef there.
    EXPECT_FALSE(chef().isMove);
    // Full patience adds a tip of half the price: a dish of 20 coins would bring 30.
    EXPECT_EQ(CkCoinCounter::LevelCoinScore, priceOf(Paneer) * 3 / 2);
    run(0.6f);
    EXPECT_TRUE(guests().tableref.front()->isSeatAvailable);
    run(2);
    EXPECT_GE(results.shown, 1);
    EXPECT_TRUE(guests().noAngryCustomers());
}

TEST_F(Customers, TheTipFollowsThePatienceLeft) {
    struct Case {
        int coins;
        float share;
        bool guaranteed;
        bool doubled;
        int tip;
    };
    // Half the coins are tipped at a share of 0.8, a quarter at 0.5 and nothing at 0.2, while a
    // guaranteed tip gives the half at any of the tested shares. Halves round to the even number,
    // so 12.5 becomes 12 and 13.5 becomes 14. Doubling follows the rounding, which is why 25 coins
    // give 24 and not 25.
    const Case cases[] = {{20, 0.8f, false, false, 10}, {20, 0.8f, false, true, 20},  {20, 0.5f, false, false, 5},
                          {20, 0.5f, true, false, 10},  {20, 0.2f, false, false, 0},  {20, 0.2f, true, false, 10},
                          {25, 0.8f, false, false, 12}, {27, 0.8f, false, false, 14}, {25, 0.8f, false, true, 24}};
    enter();
    for (const Case& each : cases) {
        play({TikkaSlot});
        ckCustomer& customer = awaitOrder();
        powerUps().isGurantedTip = each.guaranteed;
        powerUps().isDoubleTip = each.doubled;
        setPatienceShare(customer, each.share);
        step();
        // Paying and eating are triggered directly, without a cooked dish, so that the coins can
        // be any number the case needs.
        table().SetLocationRef();
        table().AddCoins(each.coins);
        customer.Eat();
        runUntil([] { return table().isCoinAvailable(); });

        // Nobody taps the coins here: the end of the level has to count the coins and the tip
        // still on the table.
        ckGameController::ChangeState(GameState::End);
        EXPECT_EQ(CkCoinCounter::LevelTipsScore, each.tip) << each.coins << " at " << each.share;
        EXPECT_EQ(CkCoinCounter::LevelCoinScore, each.coins + each.tip);
    }
}

TEST_F(Customers, HalfAnOrderRenewsPatienceAndTheRestFinishesIt) {
    enter();
    startLevel(withDrink(levelOf(wellStocked, {TikkaSlot}), {.isDrinkwithFood = true}));
    ckCustomer& customer = awaitOrder();
    roast(Paneer);
    setPatienceShare(customer, 1);
    visit(table());
    EXPECT_TRUE(customer.isWaiting());
    // Patience runs on while the chef walks to the table, so a value this close to the maximum
    // shows that serving renewed it.
    EXPECT_NEAR(customer.cutomerValues.customerWaitTime, customer.MaxWaitTime, 0.05f);

    fetchLassi();
    visit(table());
    EXPECT_TRUE(customer.isCustomerOrderFilled());
    EXPECT_EQ(table().coins, priceOf(Paneer) + ckDrinkStation::scriptDrink->defaultValue->coinGeneration);
}

TEST_F(Customers, ReportWhatTheyWereServedToTheDailyTasks) {
    support::TaskLog tasks;
    // The log takes the port's place before the kitchen is entered, so it sees the reports from
    // the start.
    plug<ports::DailyTasksPort>(tasks);
    enter();
    startLevel(withDrink(levelOf(wellStocked, {TikkaSlot}), {.isDrinkwithFood = true}));
    ckCustomer& customer = awaitOrder();
    const int character = customer.iCustomerID;
    roast(Paneer);
    fetchLassi();
    setPatienceShare(customer, 1);
    visit(table());
    EXPECT_EQ(tasks.times(DailyTaskName::serveDrink), 1);
    // The drink is reported as it is served, but the customer counts as served only later, by the
    // time the coins are out.
    EXPECT_TRUE(tasks.served.empty());

    runUntil([] { return table().isCoinAvailable(); });
    EXPECT_EQ(tasks.served, std::vector{character});
    ASSERT_GT(table().tips, 0);
    const std::pair tip{DailyTaskName::collectTip, table().tips};
    EXPECT_EQ(std::ranges::count(tasks.counted, tip), 1);
    tapOn(table());
    // The tip was reported when the coins appeared, and collecting them must not report it again.
    EXPECT_EQ(tasks.times(DailyTaskName::collectTip), 1);
}

TEST_F(Customers, FretAndLeaveWhenPatienceRunsOut) {
    enter();
    play({PlatterSlot});
    guests().decorUpgradePercent = 10;
    // Held as a `Ref`, not a plain reference, because it turns false once the customer is
    // destroyed, which the end of the test checks.
    const engine::Ref<ckCustomer> customer = awaitOrder();
    // 45 times 1.5 is 67.5, and the 10 percent from `decorUpgradePercent` raises it to 74.25
    // seconds.
    EXPECT_FLOAT_EQ(customer->MaxWaitTime, 45 * 1.5f * 1.1f);

    const auto plays = [&](std::string_view name) {
        return customer->customerSkeleton->animationName().starts_with(name);
    };
    // Half the wait brings the sad animation, and another quarter the angry one, which also sets
    // `customerGoneAngry`.
    run(customer->MaxWaitTime / 2);
    EXPECT_TRUE(plays("Sad"));
    EXPECT_FALSE(guests().customerGoneAngry);
    run(customer->MaxWaitTime / 4);
    EXPECT_TRUE(plays("Angry"));
    EXPECT_TRUE(guests().customerGoneAngry);

    ckGameController::ChangeState(GameState::Pause);
    // About 18.6 seconds of patience are left, so a minute would drive the customer away if
    // patience ran on during the pause.
    run(60);
    engine::setTimeScale(1);
    game().SetGameState(GameState::InGame);
    EXPECT_TRUE(customer->isWaiting());
    // The last quarter uses up the patience, and the extra 1.5 seconds leave time to walk off and
    // free the seat.
    run(customer->MaxWaitTime / 4 + 1.5f);
    EXPECT_FALSE(customer);
    EXPECT_TRUE(guests().tableref.front()->isSeatAvailable);
    EXPECT_FALSE(table().isCoinAvailable());
}

TEST_F(Customers, TakeNothingBeforeOrderingOrAfterGivingUp) {
    enter();
    Level level = levelOf(wellStocked, {TikkaSlot, TikkaSlot});
    level.currentLevelItemNeeded.back().drinkProablity.isOnlyDrink = true;
    level.waveSpeed = 20;
    startLevel(level);
    fetchLassi();
    runUntil([] { return static_cast<bool>(table(1).customer()); });
    // The collider is switched on by hand, so that the chef can be sent to the table before the
    // customer has ordered.
    table(1).LocationCollider(true);
    visit(table(1));
    ASSERT_FALSE(table(1).customer()->isWaiting());
    EXPECT_TRUE(hands().leftHandPlate->isActiveSelf());

    ckCustomer& customer = awaitOrder(1);
    customer.cutomerValues.customerWaitTime = 0;
    stepFrames(2);
    // The drink is handed over by a direct call, without a walk, while the customer who has given
    // up still holds the seat.
    table(1).ServeDrinkToCustomer(hands().leftHandPlate);
    EXPECT_FALSE(customer.isDrinkingDone);
    run(1);
    EXPECT_TRUE(guests().tableref.at(1)->isSeatAvailable);
}

TEST_F(Customers, InTheLastTwoSecondsTakeADrinkButNoFood) {
    enter();
    startLevel(withDrink(levelOf(wellStocked, {TikkaSlot}), {.isDrinkwithFood = true}));
    ckCustomer& customer = awaitOrder();
    visit(table());
    roast(Paneer);
    fetchLassi();
    // Set last, because roasting and fetching the lassi take time in which patience keeps running.
    customer.cutomerValues.customerWaitTime = 1.5f;
    visit(table());
    EXPECT_TRUE(customer.isDrinkingDone);
    EXPECT_FALSE(customer.isAte);
}

TEST_F(Customers, ArriveAtTheLevelsPaceAndLoseATickWithoutASeat) {
    enter();
    play({TikkaSlot, TikkaSlot, TikkaSlot, TikkaSlot, TikkaSlot});
    // The first customer comes at 4 seconds: nobody is there at 3.9, and one is at 4.1.
    run(3.9f);
    EXPECT_EQ(guests().activeCustomers.size(), 0u);
    run(0.2f);
    EXPECT_EQ(guests().activeCustomers.size(), 1u);
    run(16);
    // Of the five customers, three are seated after 20.1 seconds and two still wait in the pool.
    EXPECT_EQ(guests().activeCustomers.size(), 3u);

    table(1).customer()->cutomerValues.customerWaitTime = 0;
    // The seat is freed, but the next customer waits for the coming tick: the pool is unchanged at
    // 23.1 seconds and one smaller at 24.1.
    run(3);
    EXPECT_EQ(guests().pool().size(), 2u);
    run(1);
    EXPECT_EQ(guests().pool().size(), 1u);
    EXPECT_EQ(guests().curentActiveCustomers, table(1).customer());
}

TEST_F(Customers, AreMadeOverTheOpeningStepsAndAtOnceWhenTheFirstIsCalled) {
    enter();
    play(std::vector<int>(12, TikkaSlot));
    // Making the customers is spread over several steps, so right after the start some are still
    // missing. The level must nevertheless report that customers are left.
    EXPECT_LT(guests().customers.size(), 12u);
    EXPECT_TRUE(guests().hasAnyCustomerLeft());
    const engine::Ref<ckCustomer> first = ckCustomerGenerator::GetCustomer();
    ASSERT_TRUE(first);
    // Asking for the first customer makes all the others at once: 11 stay in the list and one is
    // handed out. The count of 12 below includes hidden objects, as waiting customers aren't
    // shown.
    EXPECT_EQ(guests().customers.size(), 11u);
    EXPECT_EQ(guests().object().findAllInChildren<ckCustomer>(engine::Hidden::Include).size(), 12u);
}

TEST_F(Customers, AreAllMadeBeforeTheFirstArrives) {
    enter();
    play(std::vector<int>(12, TikkaSlot));
    // One second is enough to make all twelve, well before the first arrival at about 4 seconds.
    run(1);
    EXPECT_EQ(guests().customers.size(), 12u);
    EXPECT_TRUE(guests().activeCustomers.empty());
}

TEST_F(Customers, AnEmptyRestaurantRefillsAtOnce) {
    enter();
    Level level = levelOf(wellStocked, {TikkaSlot, ChickenSlot});
    // With this pace, the second customer's arrival within 0.6 seconds can be put down to the
    // empty restaurant and not to the level's ordinary rhythm.
    level.waveSpeed = 100;
    startLevel(level);
    awaitOrder().cutomerValues.customerWaitTime = 0;
    run(0.6f);
    EXPECT_EQ(table().customer()->getItem()->itemId, TandooriChicken);
    awaitOrder();
    EXPECT_TRUE(table().tableObject.root->isActiveSelf());
}

TEST_F(Customers, AnOldLevelWithTooFewOrdersEndsWithTheLast) {
    enter();
    Level level = levelOf(wellStocked, {TikkaSlot});
    level.isNewXML = false;
    level.currentLevelItemNeeded.front().itemQuantity = 5;
    level.totalNumberOfCustomersToServe = 5;
    loadLevel(level);
    // Cut between loading and the start of play: the level promises five customers but has just
    // two orders left, and the pool must stop at two.
    LevelConfigure::instance->configuredItems.resize(2);
    ckGameController::ChangeState(GameState::InGame);
    EXPECT_EQ(guests().pool().size(), 2u);
}

TEST_F(Customers, NothingOfAQuitLessonReachesTheNextLevel) {
    enter();
    play({TikkaSlot});
    guests().InitCustomer(nullptr, true, false, false, false);
    const auto pupil = guests().curentActiveCustomers;
    // The pupil stands outside `activeCustomers`, so clearing that list alone would not remove it
    // at the end of the level.
    EXPECT_TRUE(guests().activeCustomers.empty());
    ports::preLevel().isGameQuitFromMiddle = true;
    ckGameController::ChangeState(GameState::End);
    EXPECT_FALSE(pupil);

    play({TikkaSlot});
    awaitOrder().cutomerValues.customerWaitTime = 0;
    run(3);
    // The next level reaches its results after its one customer leaves, which it could not do if
    // the pupil still counted.
    EXPECT_GE(results.shown, 1);
}

TEST_F(Customers, DishesAreAllocatedByArrivalAndCombinedOnlyWhenFinished) {
    enter();
    play({TikkaSlot, PlatterSlot, TikkaSlot});
    // The last to arrive gets the least patience, so that allocation by arrival and sorting by
    // patience give different answers below.
    awaitOrder(2).cutomerValues.customerWaitTime = 20;
    const auto burnt = finishedDish(TandooriChicken);
    burnt->currentFoodState = ckFoodItem::iStates::BURENED;
    const auto tikka = finishedDish(PaneerTikka);
    // The first tikka goes to the first customer and the second to the platter, so nothing is left
    // for the third. The burnt chicken is passed over, and the platter's second half stays open.
    guests().MakePriorityList({burnt, tikka, finishedDish(PaneerTikka)});
    EXPECT_TRUE(table(0).customer()->singleItemPlaced);
    EXPECT_TRUE(table(1).customer()->comboFirstItemPlaced);
    EXPECT_FALSE(table(1).customer()->comboSecondItemPlaced);
    EXPECT_FALSE(table(2).customer()->singleItemPlaced);
    guests().SortedPatienceCustomer();
    EXPECT_EQ(guests().sortedCustPatienceWise.front(), table(2).customer());

    const auto chicken = finishedDish(TandooriChicken);
    EXPECT_FALSE(guests().isCombinationAvailable(*tikka, {burnt}));
    // The samosa doesn't go with the tikka in an ordered platter, so the finished chicken behind
    // it has to be found and kept in `matchingWithItem`.
    EXPECT_TRUE(guests().isCombinationAvailable(*tikka, {finishedDish(Samosa), chicken}));
    EXPECT_EQ(guests().matchingWithItem, chicken);
    // Cooked, but with a station still ahead, the same chicken no longer qualifies.
    chicken->nextPID = 1;
    EXPECT_FALSE(guests().isCombinationAvailable(*tikka, {chicken}));

    // The platter was the one order that needed chicken, so once its customer eats, no demand for
    // it remains.
    table(1).customer()->Eat();
    EXPECT_FALSE(guests().isOrderAvailableForFoodItemID(TandooriChicken));
}

TEST_F(Customers, ServingInRegularPlayAdvancesNoLesson) {
    constexpr int batter = 2;
    enter(EnumCusine::Southern);
    startLevel(levelOf(1, {0}));
    int lessonSteps = 0;
    // Counts each lesson step that is announced; serving outside a lesson must leave the count at
    // 0.
    ckTutorialHandler::onProcessComplete.subscribe(guests(), [&lessonSteps] { ++lessonSteps; });
    const ckCustomer& customer = awaitOrder();
    visit(plateOf(batter));
    visit(the<ckTawa>());
    runUntil([] { return the<ckTawa>().getItemFromStation()->isCooked(); });
    // The first visit puts the batter on the tawa, and this one picks up the cooked dish.
    visit(the<ckTawa>());
    visit(table());
    EXPECT_TRUE(customer.isAte);
    EXPECT_EQ(lessonSteps, 0);
}

TEST_F(Customers, CanBeListedAndParked) {
    enter();
    play({TikkaSlot});
    guests().GenerateTutorialCustomer();
    const engine::Ref<ckCustomer> customer = guests().pool().back();
    auto& list = customer->object().add<ckSkeletonAnimator>();
    list.Init();
    list.SetAnimations();
    EXPECT_GE(list.animations.size(), 16u);

    ckCustomerGC::GC_Customer(customer->object());
    // Parking hands the object over, and recycling destroys what was parked, which turns the `Ref`
    // false.
    ckCustomerGC::RecycleCustomer();
    EXPECT_FALSE(customer);
}

TEST_F(Customers, StarsGoByTheGoalsAndTheScoreNeverFallsBelowZero) {
    enter();
    // Before a level is started there are no goals to reach, so even 500 coins earn no star.
    CkCoinCounter::IncrementCoinScore(500);
    EXPECT_EQ(CkCoinCounter::GetStarsValue(), 0);
    play({TikkaSlot});
    // The running totals are 99, 100, 200 and 300, then 0 in place of -700, and finally 100. The
    // last star shows the floor at zero: from -700, another 100 coins would earn nothing.
    for (const auto& [coins, stars] : {std::pair{99, 0}, {1, 1}, {100, 2}, {100, 3}, {-1000, 0}, {100, 1}}) {
        CkCoinCounter::IncrementCoinScore(coins);
        EXPECT_EQ(CkCoinCounter::GetStarsValue(), stars) << CkCoinCounter::currentCoin;
    }
}

TEST_F(Customers, ADishThatNamesNoCharacterIsOrderedByTheFirst) {
    enter();
    LevelConfigure::instance->itemToConfigure.at(TikkaSlot)->item->iCustomersIds.clear();
    play({TikkaSlot, TikkaSlot, TikkaSlot});
    for (const auto& customer : guests().pool()) {
        EXPECT_EQ(customer->iCustomerID, 0);
    }
    // With every customer being character 0, asking for character 1 finds nobody and must take
    // nobody from the pool, so two are left once the first has arrived.
    EXPECT_FALSE(ckCustomerGenerator::GetCustomer(1));
    awaitOrder();
    EXPECT_EQ(guests().pool().size(), 2u);
}

TEST_F(Customers, AWaitCountsOnlyWhilePatienceDoes) {
    enter();
    play({TikkaSlot});
    ckCustomer& customer = awaitOrder();
    customer.startRoutine(customer.WaitAndExecute(1, "ThinkForOrder"));
    game().SetGameState(GameState::Pause);
    // Longer than the wait of one second, yet the order animation must not start, because patience
    // stands still in a pause.
    run(1.1f);
    EXPECT_NE(customer.customerSkeleton->animationName(), "Order");
    game().SetGameState(GameState::InGame);
    run(1.1f);
    EXPECT_EQ(customer.customerSkeleton->animationName(), "Order");
}

TEST_F(Customers, MomosAreServedAsADrink) {
    constexpr int chickenChilly = 19;
    enter(EnumCusine::IndoChiense);
    startLevel(withDrink(levelOf(1, {0}), {.isChickenChillyOnly = true}));
    const ckCustomer& customer = awaitOrder();
    EXPECT_TRUE(guests().isOrderAvailableForFoodItemID(chickenChilly));
    // The dish is put straight into the hand, without cooking, and gets the drink id under which
    // the customer's order is served.
    const auto momos = ckContainer::getUnusedFoodItems();
    momos->foodItem = LevelConfigure::getItemByID(chickenChilly);
    momos->indoChinaDrinkId = momoDrinkId(chickenChilly);
    moveInto(momos->object(), *hands().getPlayerHand(), onPlate);

    visit(table());
    EXPECT_TRUE(customer.isCustomerOrderFilled());
    EXPECT_FALSE(hands().leftHandPlate->isActiveSelf());
    EXPECT_GT(table().coins, 0);
}

}  // namespace
}  // namespace zestora
