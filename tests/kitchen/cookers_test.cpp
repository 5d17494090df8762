/*
 * Plays through the cooking stations: food is placed, cooks, burns, and is taken, swapped or
 * cleared away at game over. The tests act either as a player would, by visiting a station by
 * name, or directly on a station or its progress bar when one rule is at stake. Simulated time
 * moves on through run and the await helpers, so most checks sit just before and just after a
 * deadline. Lessons and the no-burn power-up change those deadlines, and several tests set their
 * flags by hand.
 */
#include "actors/power_up_controller.h"
#include "core/config/appliance_data.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/ports/reports.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/image.h"
#include "kitchen/bars/progress_bar.h"
#include "kitchen/kitchen_test.h"
#include "kitchen/stations/tandoor.h"

namespace zestora {

namespace {

using enum EnumCusine;

constexpr int paneerTikka = 4;
constexpr int tandooriChicken = 11;

TEST_F(KitchenTest, FoodCooksUnderItsLidThenBurnsAsItsBarEnds) {
    open(Northen, {paneerTikka});
    EXPECT_TRUE(station("LeftCooker1").enabledStation);
    EXPECT_FALSE(place("LeftCooker2").get<engine::Collider>().isEnabled());
    fetch(paneerTikka);
    visit("LeftCooker1");
    const Dish dish = station("LeftCooker1").item;
    // A copy, so the deadlines below stay those in force when cooking began.
    const Upgrades times = *station("LeftCooker1").stationValues;

    // Stops 0.2 seconds short of being cooked; the next 0.4 seconds end 0.2 past it.
    run(static_cast<float>(times.processTime) - 0.2f);
    EXPECT_FALSE(dish->isCooked());
    EXPECT_TRUE(place("LeftCooker1").findChild("Cover")->isActiveSelf());
    run(0.4f);
    EXPECT_TRUE(dish->isCooked());

    lesson.isTrashTutorial = true;
    // These thirty seconds must not count towards burning. With 0.2 seconds already used, the
    // later run of burningTime - 0.4 ends 0.2 short of the burn, and the last 0.4 crosses it.
    run(30);
    lesson.isTrashTutorial = false;
    run(static_cast<float>(times.burningTime) - 0.4f);
    EXPECT_TRUE(dish->isCooked());
    EXPECT_TRUE(showsBar("LeftCooker1"));
    run(0.4f);
    EXPECT_TRUE(dish->isBurnt());
    EXPECT_FALSE(showsBar("LeftCooker1"));
    EXPECT_EQ(ports::reports().ItemBurenCount, 1);
}

TEST_F(KitchenTest, AStationGivesUpItsFoodWhereItStands) {
    open(Northen, {paneerTikka});
    fetch(paneerTikka);
    visit("LeftCooker1");
    ckStationBase& tandoor = station("LeftCooker1");
    const Dish dish = tandoor.item;
    EXPECT_EQ(tandoor.getObjFromStation().get(), &dish->object());

    // Taken before the dish is detached: it must leave the station's hierarchy without moving on
    // screen.
    const engine::Vec3 where = dish->object().position();
    const auto taken = tandoor.deparentStationObjects();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken.front().get(), &dish->object());
    EXPECT_FALSE(dish->object().isWithin(place("LeftCooker1")));
    EXPECT_NEAR(dish->object().position().x, where.x, 1e-4f);
    EXPECT_NEAR(dish->object().position().y, where.y, 1e-4f);
    EXPECT_FALSE(tandoor.getObjFromStation());
}

TEST_F(KitchenTest, ATimerBarHoldsInAPauseInBothPhasesThenGoes) {
    open(Northen, {paneerTikka});
    UIKitchenItemProgress& bar = *station("LeftCooker1").progress;
    const engine::Image& fill = *bar.progressBar->spriteImage;
    const auto pauseFor = [this](float seconds) {
        game().SetGameState(GameState::Pause);
        run(seconds);
        game().SetGameState(GameState::InGame);
    };
    // Ten seconds of cooking in green, then five of burning in red. Leaving out the pauses, the
    // checks fall at 5, 9.5, 10.5, 14.5 and 15.1 seconds.
    bar.ActivateProgressBar(10, 5);
    run(5);
    EXPECT_NEAR(fill.fillAmount, 0.5f, 0.05f);
    pauseFor(3);
    run(4.5f);
    EXPECT_EQ(fill.color, (engine::Color{0, 1, 0}));
    run(1);
    EXPECT_EQ(fill.color, (engine::Color{1, 0, 0}));
    pauseFor(3);
    run(4);
    EXPECT_TRUE(showsBar("LeftCooker1"));
    run(0.6f);
    EXPECT_FALSE(showsBar("LeftCooker1"));
}

TEST_F(KitchenTest, ABarLeftToBurnInALessonNeverEndsNorNearlyFills) {
    open(Northen, {paneerTikka});
    UIKitchenItemProgress& bar = *station("LeftCooker1").progress;
    bar.ActivateProgressBar(1, 1);
    bar.AnimateNoBurnTutorial();
    // Both phases together last two seconds, so after thirty an ordinary bar would be long gone.
    run(30);
    EXPECT_TRUE(showsBar("LeftCooker1"));
    EXPECT_EQ(bar.progressBar->spriteImage->color, (engine::Color{1, 0, 0}));
    EXPECT_LE(bar.progressBar->spriteImage->fillAmount, 0.8f);
}

TEST_F(KitchenTest, UnderNoBurnACookedBarStaysFullExceptASoups) {
    open(Northen, {paneerTikka});
    ckPowerUpController::instance->isNoBurn = true;
    UIKitchenItemProgress& bar = *station("LeftCooker1").progress;
    for (const bool isSoup : {false, true}) {
        bar.progressBar->isSoupStation = isSoup;
        bar.ActivateProgressBar(1, 1);
        run(5);
        // After the one second of cooking, an ordinary bar stays up, green and full, whereas a
        // soup's bar goes away.
        EXPECT_EQ(showsBar("LeftCooker1"), !isSoup);
        if (!isSoup) {
            EXPECT_EQ(bar.progressBar->spriteImage->color, (engine::Color{0, 1, 0}));
            EXPECT_EQ(bar.progressBar->spriteImage->fillAmount, 1);
            // The finished bar would otherwise still be showing when the soup round starts.
            bar.StopProgressBar();
        }
    }
}

TEST_F(KitchenTest, ALessonCooksInASecondAndBurnsSoonOnlyOnTheDustbinLevel) {
    open(Northen, {paneerTikka});
    ckGameController::CuisineInfo().isBurnTutorialFinish = false;
    // Copied by value, because raising onTutorialStart changes what the station reports and the
    // final check needs the values from before.
    const Upgrades played = *station("LeftCooker1").stationValues;
    const int lessonLevel = ckLevelController::instance->trashTutorialLevel;
    // On a late level the tandoor burns after 7 seconds and on the lesson's own level after 1,
    // while the fryer gets 1 on both.
    for (const auto& [level, tandoorBurn] : {std::pair{lateLevel, 7}, {lessonLevel, 1}}) {
        LevelConfigure::instance->currentLevel.levelNumber = level;
        ckTutorialHandler::onTutorialStart.raise();
        EXPECT_EQ(station("LeftCooker1").stationValues->processTime, 1);
        EXPECT_EQ(station("LeftCooker1").stationValues->burningTime, tandoorBurn);
        EXPECT_EQ(station("LeftCooker1").stationValues->coinGeneration, played.coinGeneration);
        EXPECT_EQ(station("RightCooker1").stationValues->processTime, 1);
        EXPECT_EQ(station("RightCooker1").stationValues->burningTime, 1);
    }
    // Returning to play must bring back the whole set of values, not just the two times.
    Events::onInGame.raise();
    EXPECT_EQ(*station("LeftCooker1").stationValues, played);
}

TEST_F(KitchenTest, InALessonCookedFoodWaitsUnburntAndTellsTheLessonOnce) {
    open(Northen, {paneerTikka});
    int told = 0;
    ckTutorialHandler::onTutorialStationProcessed.subscribe(game(), [&told] { ++told; });
    game().SetGameState(GameState::TutorialIngame);
    const Dish dish = hold(paneerTikka, 0, FoodLook::RAW);
    station("LeftCooker1").PlaceItemToStation(dish, false);
    // A full minute passes, so a burn or a second notice would have had time to appear.
    run(60);
    EXPECT_TRUE(dish->isCooked());
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(showsBar("LeftCooker1"));
}

TEST_F(KitchenTest, NothingBurnsUnderNoBurn) {
    open(Northen, {paneerTikka});
    ckPowerUpController::instance->isNoBurn = true;
    fetch(paneerTikka);
    visit("LeftCooker1");
    run(30);
    EXPECT_TRUE(station("LeftCooker1").item->isCooked());
    EXPECT_TRUE(showsBar("LeftCooker1"));
}

TEST_F(KitchenTest, CookingBoostRoundsHalvesToEvenAndSparesTheSharedValues) {
    open(Northen, {paneerTikka});
    ckStationBase& tandoor = station("LeftCooker1");
    const auto shared = tandoor.stationValues;
    // Each row gives seconds, percent and result. 10 less 25% is 7.5 and becomes 8, while 5 less
    // 50% is 2.5 and becomes 2: a half goes to the even neighbour. By the same rule 0.5 becomes 0.
    for (const auto& [seconds, percent, boosted] : {std::array{20, 25, 15}, {10, 25, 8}, {5, 50, 2}, {1, 50, 0}}) {
        shared->processTime = seconds;
        // The previous boost left the station with values of its own, so the shared ones are put
        // back before each row.
        tandoor.stationValues = shared;
        tandoor.BoostProcessing(percent);
        EXPECT_EQ(tandoor.stationValues->processTime, boosted);
        EXPECT_EQ(shared->processTime, seconds);
    }
}

TEST_F(KitchenTest, AFryerBurnStartsTheDustbinLessonAndItsTapAdvancesIt) {
    open(Northen, {1});
    // With the burn lesson still open, the burn below is what starts it.
    ckGameController::CuisineInfo().isBurnTutorialFinish = false;
    hold(1, 1, FoodLook::CHOPPED);
    visit("RightCooker1");
    awaitBurn("RightCooker1");
    ASSERT_TRUE(lesson.isTrashTutorial);

    int steps = 0;
    // Subscribed after the burn, so the count covers the tap on the fryer alone.
    ckTutorialHandler::onProcessComplete.subscribe(game(), [&steps] { ++steps; });
    visit("RightCooker1");
    EXPECT_EQ(steps, 1);
    visit("Dustbin");
    EXPECT_FALSE(lesson.isTrashTutorial);
    EXPECT_TRUE(ckGameController::CuisineInfo().isBurnTutorialFinish);
}

TEST_F(KitchenTest, ASwapUsesTheHandThatHoldsTheOfferedDish) {
    open(Northen, {paneerTikka});
    fetch(tandooriChicken);
    visit("LeftCooker1");
    await("LeftCooker1");
    hold(paneerTikka, 0, FoodLook::RAW);
    // Two identical raw dishes are held and the second, in the right hand, is offered. The cooked
    // chicken must come back to that hand, so picking the first dish with a matching id would be
    // wrong.
    const Dish offered = hold(paneerTikka, 0, FoodLook::RAW);

    station("LeftCooker1").PlaceItemToStation(offered, false);
    step();
    EXPECT_EQ(left(), Ids{paneerTikka});
    EXPECT_EQ(right(), Ids{tandooriChicken});
    EXPECT_EQ(station("LeftCooker1").item, offered);
}

TEST_F(KitchenTest, ABurntDishTakenBesideACookedOneLeavesTheStationEmpty) {
    open(Northen, {paneerTikka});
    fetch(paneerTikka);
    visit("LeftCooker1");
    awaitBurn("LeftCooker1");
    // This dish fills one hand, so the burnt one has to go to the right. The station must then
    // forget its item as well as hand it over.
    hold(tandooriChicken, 1, FoodLook::COOKED);
    visit("LeftCooker1");
    EXPECT_EQ(right(), Ids{paneerTikka});
    EXPECT_FALSE(station("LeftCooker1").isStationHasItem());
    EXPECT_FALSE(station("LeftCooker1").item);
}

TEST_F(KitchenTest, ABatchBurnsWithoutBeingCounted) {
    open(Southern, {2});
    fetch(2);
    visit("RightCooker1");
    awaitBurn("RightCooker1");
    // A single burnt dish raises this count, as the first test shows, but a batch does not.
    EXPECT_EQ(ports::reports().ItemBurenCount, 0);
    visit("RightCooker1");
    EXPECT_TRUE(hands().getLeftHandItemIndo()->isBurnt());
    EXPECT_FALSE(place("RightCooker1").findChild("Pan")->isActiveSelf());
}

TEST_F(KitchenTest, APanRefusesAnInputThatDoesNotGoWithTheWaitingOne) {
    open(Southern, {9});
    const Dish stranger = hold(9, 1, FoodLook::COOKED);
    // The dish gets its own copy of the item, so the changed dependency stays out of the
    // definition that other dishes share.
    stranger->foodItem = std::make_shared<ckItem>(*stranger->foodItem);
    // The pan's first input now waits for 13, so the 14 offered next must stay in the hand and the
    // pan must not start.
    stranger->foodItem->dependentItemID = 13;
    visit("AppamPan");
    hold(14, 0, FoodLook::RAW);
    visit("AppamPan");
    EXPECT_EQ(left(), Ids{14});
    EXPECT_EQ(idsIn(place("AppamPan")), Ids{9});
    EXPECT_FALSE(station("AppamPan").isBusy);
}

TEST_F(KitchenTest, GameOverLeavesAWorkingPanOpenAndIdle) {
    open(Southern, {9});
    hold(9, 1, FoodLook::COOKED);
    visit("AppamPan");
    hold(14, 0, FoodLook::RAW);
    visit("AppamPan");
    // The lid shows that the pan is really at work; without this check the game-over part could
    // pass on a pan that never started.
    ASSERT_TRUE(place("AppamPan").findChild("Lid")->isActiveSelf());
    Events::onGameOver.raise();
    EXPECT_FALSE(place("AppamPan").findChild("Lid")->isActiveSelf());
    EXPECT_FALSE(station("AppamPan").isBusy);
    EXPECT_TRUE(station("AppamPan").isStationAvailable());
}

TEST_F(KitchenTest, TheDustbinLessonsLooseDishGoesOnWithoutFreeingAHand) {
    open(Northen, {paneerTikka});
    hold(tandooriChicken, 0, FoodLook::RAW);
    // This dish comes from the container, not from a hand. Placing it must not clear the left
    // hand, which still holds the chicken.
    const Dish loose = ckContainer::getUnusedFoodItems();
    station("LeftCooker1").PlaceItemToStation(loose, false);
    station("LeftCooker1").ChangeForTutorial(loose);
    run(2.2f);
    EXPECT_TRUE(loose->isBurnt());
    EXPECT_EQ(left(), Ids{tandooriChicken});
}

TEST_F(KitchenTest, ABatchDrawnFromBothHandsFreesBoth) {
    open(Coastal, {4});
    // The batch needs 1 and 6, and each hand supplies one of them, so both plates must be cleared.
    hold(1, 0, FoodLook::RAW);
    hold(6, 0, FoodLook::RAW);
    visit("LeftCooker1");
    EXPECT_EQ(idsIn(place("LeftCooker1")), (Ids{1, 6}));
    EXPECT_FALSE(hands().leftHandPlate->isActiveSelf());
    EXPECT_FALSE(hands().rightHandPlate->isActiveSelf());
}

TEST_F(KitchenTest, GameOverPutsTheIdliCookerAway) {
    constexpr int idli = 3;
    enterWithEveryIngredient(Southern, true);
    startLevel(levelOf(lateLevel, {slotOf(idli)}));
    const auto cooker = place("RightCooker1").findChild("CookerIdli");
    hold(idli, 0, FoodLook::RAW);
    visit("RightCooker1");
    await("RightCooker1");
    ASSERT_TRUE(cooker->isActiveSelf());

    Events::onGameOver.raise();
    EXPECT_FALSE(cooker->isActiveSelf());
    // The same station is used again with another dish, whose own sprite must be drawn: nothing of
    // the idli's special display may carry over to it.
    station("RightCooker1").PlaceItemToStation(hold(1, 0, FoodLook::RAW), false);
    await("RightCooker1");
    EXPECT_TRUE(station("RightCooker1").item->object().get<engine::SpriteRenderer>().isEnabled());
}

TEST_F(KitchenTest, ASoupStaysInItsPotWhenFullHandsOfferNothing) {
    constexpr int crabSoup = 2;
    open(Coastal, {4});
    fetch(crabSoup);
    visit("CrabSoup");
    await("CrabSoup");
    // Both hands now hold cooked food that the pot cannot use, so the tap has nowhere to put the
    // soup and must leave everything as it was.
    hold(4, 1, FoodLook::COOKED);
    hold(4, 1, FoodLook::COOKED);
    visit("CrabSoup");
    EXPECT_EQ(idsIn(place("CrabSoup")), Ids{crabSoup});
    EXPECT_EQ(left(), Ids{4});
}

}  // namespace

}  // namespace zestora
