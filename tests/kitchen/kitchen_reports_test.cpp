/*
 * Checks what the kitchen reports to the outside while a dish goes from raw plate to hand,
 * station, warmer and bin. Recording ports take the place of the real ones, and each test compares
 * the recorded calls with the exact list expected, so an extra report fails as surely as an absent
 * one. The game state is often set by hand, because many reports depend on whether a lesson is
 * running.
 */
#include "core/ports/hud.h"
#include "core/ports/live_ops.h"
#include "core/ports/reports.h"
#include "core/ports/screen_events.h"
#include "kitchen/kitchen_test.h"
#include "kitchen/play_state.h"
#include "kitchen/pots/container_base.h"
#include "kitchen/stations/drink.h"
#include "kitchen/stations/drink_station.h"
#include "kitchen/stations/dustbin.h"
#include "kitchen/stations/power_up_table_station.h"
#include "kitchen/stations/warming.h"
#include "support/task_log.h"

namespace zestora {

namespace {

using enum EnumCusine;

constexpr int paneerTikka = 4;

/// What the kitchen tells analytics, the daily challenges, the result screen and the HUD.
class KitchenReports : public KitchenTest {
protected:
    // Records screen names in the order sent; the counters checked below, such as ItemTrashCount,
    // come from the port's base.
    struct Sent : ports::ReportsPort {
        std::vector<std::string> screens;
        void reportScreen(std::string_view name) override { screens.emplace_back(name); }
    };
    // One recorder serves two ports, which lets a test compare what was counted with what was
    // shown to the player.
    struct Trash : ports::ScreensPort, ports::HudPort {
        std::vector<int> counted;
        std::vector<int> shown;
        void countTrash(int penalty) override { counted.push_back(penalty); }
        void showTrashPenalty(int coins) override { shown.push_back(coins); }
    };

    // The recorders go in after the kitchen has opened, so reports made while opening are not in
    // their lists.
    void open(const std::vector<int>& orders) {
        KitchenTest::open(Northen, orders);
        plug<ports::ReportsPort>(sent);
        plug<ports::DailyTasksPort>(tasks);
        plug<ports::ScreensPort>(trash);
        plug<ports::HudPort>(trash);
    }

    Sent sent;
    support::TaskLog tasks;
    Trash trash;
};

TEST_F(KitchenReports, EachStepOfANorthernLessonSendsItsOwnScreen) {
    using S = Screens;
    struct Case {
        // A pointer to member lets each row name the lesson flag to raise.
        bool ports::TutorialPort::*flag;
        int unlockedSlot;
        bool isLesson;
        std::vector<std::string_view> sent;  ///< at the raw plate, at the tandoor, and picking up from it
    };
    open({paneerTikka});
    int rowNumber = 0;
    for (const Case& row : {
             Case{&ports::TutorialPort::isPaneerTutorial,
                  play::paneerTikkaSlot,
                  true,
                  {S::Level1_Tutorial_RawItemPick, S::Level1_Tutorial_PlacedToTandoor,
                   S::Level1_Tutorial_PickupFromTandoor}},
             Case{&ports::TutorialPort::isChickenTutorial,
                  play::tandooriChickenSlot,
                  true,
                  {S::Level2_Tutorial_RawItemPick, S::Level2_Tutorial_PlacedToTandoor,
                   S::Level2_Tutorial_PickupFromTandoor}},
             Case{&ports::TutorialPort::isAlooTutorial,
                  play::alooTikkaSlot,
                  true,
                  {S::Level5_Tap_To_Pick_Aloo_Tutorial, S::Level5_Place_Aloo_On_Tandoor_Tutorial}},
             // Picking up asks only for the lesson, not for the dish that the level introduces.
             Case{&ports::TutorialPort::isChickenTutorial,
                  play::alooTikkaSlot,
                  true,
                  {S::Level2_Tutorial_PickupFromTandoor}},
             Case{&ports::TutorialPort::isAlooTutorial, play::paneerTikkaSlot, true, {}},
             Case{&ports::TutorialPort::isPaneerTutorial, play::paneerTikkaSlot, false, {}},
         }) {
        SCOPED_TRACE(++rowNumber);
        hands().RefreshHands();
        // All three flags are cleared first, since one left from the row before would send that
        // lesson's screens as well.
        lesson.isPaneerTutorial = lesson.isChickenTutorial = lesson.isAlooTutorial = false;
        lesson.*row.flag = true;
        LevelConfigure::instance->currentLevel.foodItemUnlocksID = row.unlockedSlot;
        ckGameController::controller->gameState = row.isLesson ? GameState::TutorialIngame : GameState::InGame;
        sent.screens.clear();

        hands().CreateFoodItem(LevelConfigure::getItemByID(paneerTikka));
        const Dish raw = hands().getSelectedFromHand(station("LeftCooker1").processID).at(0);
        station("LeftCooker1").PlaceItemToStation(raw, false);
        // Cooking runs as regular play, so the lesson state covers just the pick, the placing and
        // the pickup.
        ckGameController::controller->gameState = GameState::InGame;
        await("LeftCooker1");
        ckGameController::controller->gameState = row.isLesson ? GameState::TutorialIngame : GameState::InGame;
        // With no dish offered, this is the pickup that the third screen belongs to.
        station("LeftCooker1").CheckForComboProcess(Dish{});

        // The whole list is compared, order included. The last row raises a flag outside a lesson
        // and must send nothing.
        EXPECT_EQ(sent.screens, std::vector<std::string>(row.sent.begin(), row.sent.end()));
    }
}

TEST_F(KitchenReports, OnlyParkingCountsForTheWarmingChallenge) {
    open({paneerTikka});
    fetch(paneerTikka);
    visit("Warmer1");
    // The second tap takes the food back and must not add to the count.
    visit("Warmer1");
    ASSERT_FALSE(left().empty());
    EXPECT_EQ(tasks.counted, (std::vector<std::pair<DailyTaskName, int>>{{DailyTaskName::useWarming, 1}}));
}

TEST_F(KitchenReports, TheBinBooksEachLossOnceAndShowsOnlyALoss) {
    open({paneerTikka});
    constexpr int waste = 7;
    // The cost is set on each upgrade step, so the result does not depend on which step is in
    // force.
    for (auto& step : LevelConfigure::getRawItem(LevelConfigure::getItemByID(paneerTikka)->rawItemId)->levelUpgrade) {
        step.wastageCost = waste;
    }
    fetch(paneerTikka);
    visit("Dustbin");
    // The hands are empty by now, so this tap must book nothing.
    visit("Dustbin");
    engine::Template("food/glass").instantiate(hands().getPlayerHand()).get<ckDrink>().SetDrinkData(4);
    lesson.isBurnFoodOn6thLevel = true;
    visit("Dustbin");

    EXPECT_EQ(sent.ItemTrashCount, 2);
    EXPECT_EQ(sent.trashPenalty, waste);
    // The dish is booked as -7 and the free glass as 0. Both count as trashed items, but the
    // display hears of the 7 coins alone.
    EXPECT_EQ(trash.counted, (std::vector<int>{-waste, 0}));
    EXPECT_EQ(trash.shown, std::vector<int>{-waste});
    EXPECT_EQ(sent.screens, std::vector<std::string>{std::string(Screens::Level6_Tap_Bin_To_Trash_Tutorial)});
}

/// A lesson moves on once for each step it asked for, so each must be told exactly once, and regular play never.
TEST_F(KitchenReports, ALessonHearsOfEachStepOnce) {
    open({paneerTikka});
    int told = 0;
    ckTutorialHandler::onProcessComplete.subscribe(game(), [&told] { ++told; });
    auto& tandoor = station("LeftCooker1");
    const auto family = [] { return LevelConfigure::getItemByID(paneerTikka); };
    const auto freeHand = [] { return hands().getPlayerHand(); };
    // The number told in play is always 0, so a step states just its count in a lesson, normally
    // 1.
    struct Step {
        std::string_view name;
        std::function<void()> act;
        int toldInALesson = 1;
    };
    // The steps form a chain and cannot be reordered: the dish picked is the one placed, taken
    // back and parked, and the glass and the premium item then fill the hands for the steps after
    // them.
    const std::vector<Step> steps{
        {"raw pick", [&] { hands().CreateFoodItem(family()); }},
        // Placing tells the lesson through onTutorialItemPlaced instead.
        {"placing", [&] { tandoor.PlaceItemToStation(hands().getSelectedFromHand(tandoor.processID).at(0), false); },
         0},
        {"picking up",
         [&] {
             // Waiting for the food happens in regular play, and the state of the pass is restored
             // before the tap that should be told.
             const GameState state = std::exchange(ckGameController::controller->gameState, GameState::InGame);
             await("LeftCooker1");
             ckGameController::controller->gameState = state;
             tandoor.PlaceItemToStation(Dish{}, false);
         }},
        {"parking", [&] { station("Warmer1").PlaceItemToStation(hands().getCompleteCookedItem(false), false); }},
        {"a glass", [&] { the<ckDrinkStation>().TranformItem(freeHand()); }},
        {"the premium item", [&] { the<ckPowerUpTableStation>().TranformItem(freeHand()); }},
        {"a raw pick with full hands", [&] { hands().CreateFoodItem(family()); }},
        {"the bin", [&] { the<ckDustbin>().ThrowItem(); }},
        {"a pot",
         [&] {
             // The chopped dish is only a means to fill the pot. The hands are cleared again
             // afterwards, so that the pot has a free hand to serve.
             hands().RefreshHands();
             auto& pot = the<ckChoppedContainer>();
             moveInto(hold(1, 1, FoodLook::CHOPPED)->object(), pot.object(), onPlate);
             hands().RefreshHands();
             pot.TranformItem(freeHand());
         }},
    };
    for (const bool isLesson : {true, false}) {
        // Game over clears the kitchen between passes. It also shuts the premium stand, which
        // therefore has to be stocked again, and the drink station needs time until a glass is
        // ready.
        Events::onGameOver.raise();
        ckGameController::ChangeState(GameState::InGame);
        the<ckPowerUpTableStation>().SetPowerUpDrink(4);
        runUntil([] { return static_cast<bool>(the<ckDrinkStation>().getItem()); });
        for (const Step& step : steps) {
            ckGameController::controller->gameState = isLesson ? GameState::TutorialIngame : GameState::InGame;
            // Reset right before the act, so that notices from the setup or an earlier step are
            // not counted.
            told = 0;
            step.act();
            EXPECT_EQ(told, isLesson ? step.toldInALesson : 0) << step.name << (isLesson ? " in a lesson" : " in play");
        }
    }
}

}  // namespace

}  // namespace zestora
