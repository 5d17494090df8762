/*
 * Checks how a kitchen comes to life in the scene, how it reacts to levels and upgrades, and how
 * it gives way to the next one. build() makes a small room from a JSON template for tests that
 * need known plates and decor, while openKitchen() serves those that need real stations. A level
 * is then loaded, the game state changed and time moved on, and the results are read from the
 * scene, from the controller singletons or from the Shell, which records results, daily tasks and
 * lessons.
 */
#include "actors/chef/player_controller.h"
#include "actors/customers/customer_generator.h"
#include "core/config/appliance_data.h"
#include "core/kitchen_scene/cuisine_kitchens.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/kitchen_scene/section_geometry.h"
#include "core/level/food_item.h"
#include "core/level/stored_levels.h"
#include "core/ports/live_ops.h"
#include "core/ports/screens.h"
#include "core/ports/tutorial.h"
#include "engine/anim/skeleton.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/space/collider.h"
#include "kitchen/stations/station_base.h"
#include "support/gameplay_test.h"

#include <algorithm>

namespace zestora {
namespace {

/// A room with plates, a seat and decor, and no stations. The blanks are its controller and that one's fields.
constexpr std::string_view bareKitchen = R"({{
  "name": "Kitchen",
  "components": {{
    "ckSectionGeomatry": {{"kitchenController": ".", "playerParent": "Floor", "playerTarget": "Mark", "navMapObj": "Map"}},
    "{}": {{
      {}
      "platesForRowItem": ["Plates/*"], "customerLocations": ["Table"], "customerSeatsSpace": ["Seat"],
      "spriteCustomerTable": "Counter", "spriteCarpet": "Carpet",
      "decorUpgrades": [
        {{"DecorName": "Table", "type": 100, "upgrades": [{{}}, {{"iconSprite": "food/common/rice"}}, {{}}, {{}}]}},
        {{"DecorName": "Chair", "type": 200, "upgrades": [{{}}, {{}}, {{}}, {{}}]}},
        {{"DecorName": "Rug", "type": 300, "upgrades": [{{}}, {{"coinCost": 1}}]}},
        {{"DecorName": "Aquarium", "type": 400, "upgrades": [{{}}, {{}}, {{}}]}}
      ]
    }},
    "ckTableRef": {{"tableRef": ["Seat"], "upgrades": [{{"capacity": 1}}]}}
  }},
  "children": [
    {{"name": "Floor"}}, {{"name": "Mark"}}, {{"name": "Map"}},
    {{"name": "Counter", "components": {{"SpriteRenderer": {{}}}}}},
    {{"name": "Carpet", "components": {{"SpriteRenderer": {{}}}}}},
    {{"name": "Aquarium", "components": {{"Skeleton": {{"skeleton": "aquarium_0"}}}}}},
    {{"name": "Plates", "children": [{{"repeat": 6, "name": "Plate"}}]}},
    {{"name": "Sides", "children": [{{
      "repeat": 2, "name": "Side", "children": [{{"name": "Lock"}}, {{"name": "Glow"}}],
      "components": {{"Collider": {{}}, "AudioSource": {{}}, "ckSaladAndRiceStation": {{"vfxEffect": "./Glow"}}}}
    }}]}},
    {{"template": "actors/seat"}}
  ]
}})";

struct Shell : ports::ScreensPort, ports::LessonsPort, ports::DailyTasksPort {
    int results = 0;
    std::vector<DailyTaskName> reportedTasks;
    std::string lesson;
    std::string taughtDish;

    void showResults() override { ++results; }
    // Adds one entry per unit, so a task reported with quantity 3 appears three times and a
    // quantity of 0 leaves no trace.
    void checkDailyTask(DailyTaskName task, int quantity) override {
        reportedTasks.insert(reportedTasks.end(), quantity, task);
    }
    void StartTapAndHoldTutorial() override { lesson = "hold"; }
    void StartDrinkProcess() override { lesson = "drink"; }
    void StartTrashProcess() override { lesson = "trash"; }
    void StartWarmingProcess() override { lesson = "warming"; }
    // isComboitem decides which of the two pointers is followed, so the flag has to be read before
    // either name.
    void CalculateObjects(const iObjects& order) override {
        taughtDish = order.isComboitem ? order.comboItem->comboItemName : order.item->itemName;
    }
};

class KitchenScene : public support::GameplayTest {
protected:
    KitchenScene() {
        plug<ports::ScreensPort>(shell);
        plug<ports::LessonsPort>(shell);
        plug<ports::DailyTasksPort>(shell);
        startGame();
    }

    // The cuisine is made current first, because the new controller prepares its records under the
    // current cuisine. ownFields is pasted as it is in front of other fields, so it has to end
    // with a comma unless it is empty, and its braces are not doubled like those of the template.
    // The step lets the new components start.
    void build(EnumCusine cuisine, std::string_view controller, std::string_view ownFields = {}) {
        game().SetCurrentCusine(cuisine);
        engine::buildObject(fmt::format(bareKitchen, controller, ownFields));
        step();
    }

    void buildNorthern() { build(EnumCusine::Northen, "ckNorthernKitchenController"); }

    void buildCoastal() {
        build(EnumCusine::Coastal, "ckCoastalKitchenController",
              R"("specialRawItemSpace": ["Sides/*"], "aquariumAnimObj": ["Aquarium"],
                 "aquariumAnim": ["aquarium_0", "aquarium_1", "aquarium_2"],)");
    }

    // Needs an open kitchen, as it dereferences the singleton. The reference must not be kept
    // across a change of kitchen, which destroys the old one.
    static ckKitchenControllerBase& kitchen() { return *ckKitchenControllerBase::instance; }

    // Lists the ids in plate order. An empty plate leaves no gap, so the result shows the sequence
    // of ingredients but not which plate holds them.
    static std::vector<int> rawsOn(const ckKitchenControllerBase::Objects& plates) {
        std::vector<int> ids;
        for (const auto& plate : plates) {
            for (const auto& dish : plate->findAllInChildren<ckFoodItem>()) {
                ids.push_back(dish->foodItem->rawItemId);
            }
        }
        return ids;
    }

    Shell shell;
};

TEST_F(KitchenScene, ANewKitchenPreparesTheRecordsAndTakesInTheChef) {
    buildCoastal();
    EXPECT_TRUE(game().CuisineInfo().isCuisineIntroduced);
    EXPECT_EQ(game().CuisineInfo().appliancesUpgrade.size(), 8u);
    EXPECT_EQ(game().GetDecorUpgrade(400)->maxLevel, 2);
    EXPECT_EQ(game().Player()->object().parent()->name, "Floor");

    // Fresh player data holds no decor records of its own, so finding one afterwards means that
    // the open kitchen's records were prepared again for the new player.
    game().replacePlayerData(std::make_shared<PlayerData>());
    EXPECT_NE(game().GetDecorUpgrade(400), nullptr);

    run(1);
    EXPECT_EQ(engine::sceneRoot().findAllInChildren<PlayerController>().size(), 1u);
}

TEST_F(KitchenScene, ItsManagersRegisterThemselvesAndAreFoundAgainInTheScene) {
    openKitchen(EnumCusine::Northen);
    const auto* generator = ckCustomerGenerator::cGenerator.get();
    const auto* controller = ckKitchenControllerBase::instance.get();
    const auto* levelController = ckLevelController::instance.get();
    const auto* geometry = ckSectionGeomatry::geomatry.get();
    // Without this check the comparisons at the end could pass with null on both sides.
    ASSERT_TRUE(generator && controller && levelController && geometry);

    ckCustomerGenerator::cGenerator = nullptr;
    ckKitchenControllerBase::instance = nullptr;
    ckLevelController::instance = nullptr;
    ckSectionGeomatry::geomatry = nullptr;
    ckCustomerGenerator::Init();
    ckKitchenControllerBase::Init();
    ckLevelController::Init();
    ckSectionGeomatry::Init();
    EXPECT_EQ(ckCustomerGenerator::cGenerator.get(), generator);
    EXPECT_EQ(ckKitchenControllerBase::instance.get(), controller);
    EXPECT_EQ(ckLevelController::instance.get(), levelController);
    EXPECT_EQ(ckSectionGeomatry::geomatry.get(), geometry);
}

TEST_F(KitchenScene, BoughtDecorShowsAndAddsItsRemotePatience) {
    buildCoastal();
    EXPECT_EQ(kitchen().decorUpgrades[0].upgrades[1].coinCost, 40000);
    EXPECT_EQ(kitchen().decorUpgrades[2].upgrades[1].coinCost, 1);  // its name differs

    game().IncrementDecorUpgrade(100);
    kitchen().SetUpgradedKitchen();
    EXPECT_EQ(kitchen().spriteCustomerTable->sprite.name(), "food/common/rice");
    EXPECT_EQ(ckCustomerGenerator::cGenerator->decorUpgradePercent, 5);

    // Level 7 lies beyond the aquarium's last step, 2, and has to be treated as that step. The sum
    // is worked out afresh on each call: the table's 5 is counted once although
    // SetUpgradedKitchen() has now run twice, and the aquarium adds 8 + 9 = 17, which makes 22.
    game().GetDecorUpgrade(400)->upgradeLevel = 7;
    kitchen().SetUpgradedKitchen();
    EXPECT_EQ(ckCustomerGenerator::cGenerator->decorUpgradePercent, 5 + 8 + 9);
    EXPECT_EQ(engine::findObject("Aquarium")->get<engine::Skeleton>().animationName(), "animation");
}

TEST_F(KitchenScene, ADownloadedDecorFileChangesOnlyPrices) {
    buildCoastal();
    // This refers to an element inside the kitchen's own list, so the update has to write the new
    // price in place; replacing the list would leave the reference dangling.
    const DecorUpgrade& step = kitchen().decorUpgrades[0].upgrades[1];
    ckFireCompleteTask::instance->updateCode = "7";

    folder.write("UpdatedDecorDataCoastal7.res", "not enciphered");
    ckSectionGeomatry::geomatry->getUpdatedDecordata();
    EXPECT_TRUE(wasLogged("Error occured for Decor Data"));

    // The patience of 99 is there to be ignored: the price changes to 12 while the patience stays
    // at 5.
    folder.write("UpdatedDecorDataCoastal7.res", LevelFileCryptOperation::Encrypt(R"({"decorUpgrades": [
        {"DecorName": "Table", "upgrades": [{}, {"coinCost": 12, "patienceLevelPercentIncrease": 99}, {}, {}]}]})"));
    ckSectionGeomatry::geomatry->getUpdatedDecordata();
    EXPECT_EQ(step.coinCost, 12);
    EXPECT_EQ(step.patienceLevelPercentIncrease, 5);
}

// Item 8 is already met, yet at level 7 it lies neither on a plate nor on a side, and both sides
// are shut. Level 8 opens the first side with item 9, and level 12 has the second one open too,
// with item 8. The ordinary plates show 5, 6 and 3 every time, so loading again adds no
// duplicates.
TEST_F(KitchenScene, CoastalSidesGetTheirOwnPlatesFromLevelsEightAndNine) {
    buildCoastal();
    const auto& sides = ckKitchenControllerBase::instance.as<ckCoastalKitchenController>()->specialRawItemSpace;
    game().CuisineInfo().rawItemIds = {5, 8, 6};
    const std::pair<int, std::vector<int>> cases[] = {{7, {}}, {8, {9}}, {12, {9, 8}}};
    for (const auto& [level, expected] : cases) {
        loadLevel(levelOf(level, {0}));
        EXPECT_EQ(rawsOn(kitchen().platesForRowItem), (std::vector{5, 6, 3}));
        EXPECT_EQ(rawsOn(sides), expected);
        EXPECT_EQ(sides[0]->get<engine::Collider>().isEnabled(), level >= 8);
        EXPECT_EQ(sides[1]->get<engine::Collider>().isEnabled(), level >= 9);
    }
}

// The second play must not record item 6 again. It belongs to the ingredients met but is missing
// from the plates, which hold item 2 alone.
TEST_F(KitchenScene, AnIndoChineseMixIsMetOnceWithItsStationAndGetsNoPlate) {
    build(EnumCusine::IndoChiense, "ckIndoChinakitchenController");
    for (int play = 0; play < 2; ++play) {
        loadLevel(levelOf(17, {0}));
        kitchen().UpdateProcessIdsActive();
    }
    EXPECT_EQ(game().CuisineInfo().rawItemIds, (std::vector{2, 6}));
    EXPECT_EQ(rawsOn(kitchen().platesForRowItem), (std::vector{2}));
}

// Four reports, with time passing between them, have to give one result per level, so the total
// equals the level number. The second round shows that loading a new level makes it possible to
// end again.
TEST_F(KitchenScene, ALevelEndsOnceHoweverOftenItIsReported) {
    buildNorthern();
    for (int level = 1; level <= 2; ++level) {
        loadLevel(levelOf(level, {6}));
        game().ChangeState(GameState::InGame);
        for (int report = 0; report < 4; ++report) {
            game().ReportTimeOver();
            run(0.3f);
        }
        EXPECT_EQ(shell.results, level);
        game().ChangeState(GameState::End);
    }
}

// Both rows use level 18 and differ in the unlocked slot, so the dish taught has to follow
// foodItemUnlocksID and not the level number.
TEST_F(KitchenScene, ALessonTeachesWhatItsLevelIntroduces) {
    openKitchen(EnumCusine::Northen);
    for (const auto& [slot, name] : {std::pair{8, "Tandoori Chicken"}, {11, "Tandoori Platter"}}) {
        Level level = levelOf(18, {slot});
        level.foodItemUnlocksID = slot;
        loadLevel(level);
        ASSERT_TRUE(game().isItemUnlocking());

        game().StartTutorialSetup();
        run(6.2f);
        EXPECT_TRUE(game().isInGameTutorial());
        EXPECT_TRUE(ckCustomerGenerator::cGenerator->curentActiveCustomers);
        game().OnProcessClose();
        EXPECT_EQ(shell.taughtDish, name);
        game().ChangeState(GameState::End);
    }
}

TEST_F(KitchenScene, EachNorthernLessonRunsUntilItIsDone) {
    openKitchen(EnumCusine::Northen);
    PlayerData::CuisineData& north = game().CuisineInfo();
    // isDone refers to the flag inside the player's data, so setting it through the row, const as
    // the row is, changes what the game reads. The first flag belongs to the player, the other
    // three to the Northern record. The references hold as long as the player data is not
    // replaced.
    const struct {
        int level;
        std::string lesson;
        bool& isDone;
    } cases[] = {{3, "hold", player().isTapAndHoldTuorialfinished},
                 {4, "drink", north.isDrinkTutorialFinish},
                 {6, "trash", north.isBurnTutorialFinish},
                 {10, "warming", north.isWarmingTutorialFinish}};
    for (const auto& test : cases) {
        loadLevel(levelOf(test.level, {6}));
        kitchen().UpdateProcessIdsActive();
        ASSERT_TRUE(game().isItemUnlocking() || game().IsTapandHoldTutorial()) << test.lesson;

        game().StartTutorialSetup();
        run(6.2f);
        EXPECT_EQ(shell.lesson, test.lesson);
        const auto burnt = std::ranges::count_if(kitchen().object().findAllInChildren<ckFoodItem>(),
                                                 [](const auto& dish) { return dish->isBurnt(); });
        EXPECT_EQ(burnt, test.lesson == "trash" ? 1 : 0);
        // The warming lesson is a Northern level like any other for the daily challenges.
        EXPECT_EQ(std::exchange(shell.reportedTasks, {}),
                  test.lesson == "warming" ? std::vector{DailyTaskName::playNorthan} : std::vector<DailyTaskName>{});

        game().ChangeState(GameState::End);
        test.isDone = true;
        EXPECT_FALSE(game().isItemUnlocking() || game().IsTapandHoldTutorial()) << test.lesson;
    }
}

TEST_F(KitchenScene, TheChefOutlivesHerKitchenAndTheOpenOneIsKept) {
    buildCoastal();
    // An engine::Ref turns false once its object is destroyed, which is how the test sees that the
    // old kitchen is gone. The chef has to be moved out before that happens, or she would go with
    // it.
    const engine::Ref<engine::Object> coastal = kitchen().object();
    const auto chef = game().Player();

    // In mid-frame, so that the old kitchen goes before the new one starts.
    game().SetCurrentCusine(EnumCusine::Northen);
    game().after(0.1f, [] { game().LoadCusineGeomatry(); });
    run(0.5f);
    EXPECT_FALSE(coastal);
    ASSERT_TRUE(chef);
    EXPECT_TRUE(chef->object().isWithin(kitchen().object()));

    const auto northern = ckKitchenControllerBase::instance;
    openKitchen(EnumCusine::Northen);
    EXPECT_TRUE(northern == ckKitchenControllerBase::instance);
}

// An upgrade both opens tandoors and shortens their time: level 0 gives 1 open at 10 seconds,
// level 2 gives 2 at 8. Level 99 stands for a value past the end of the ladder and gets 4 at 2
// seconds. The level is written before the load and UpdateProcessIdsActive(), so that these can
// apply it.
TEST_F(KitchenScene, ABoughtUpgradeOpensAndSpeedsUpStations) {
    openKitchen(EnumCusine::Northen);
    const auto& tandoors = ckKitchenControllerBase::instance.as<ckNorthernKitchenController>()->tandoorStationSpcae;
    const struct { int upgradeLevel, open, seconds; } cases[] = {{0, 1, 10}, {2, 2, 8}, {99, 4, 2}};
    for (const auto& test : cases) {
        game().GetApplianceUpgrade(DataConst::enNorthenAppliance::Tandoor)->upgradeLevel = test.upgradeLevel;
        loadLevel(levelOf(2, {6}));
        kitchen().UpdateProcessIdsActive();
        game().ChangeState(GameState::InGame);

        const auto isOpen = [](const auto& tandoor) { return tandoor->template get<engine::Collider>().isEnabled(); };
        EXPECT_EQ(std::ranges::count_if(tandoors, isOpen), test.open);
        EXPECT_EQ(tandoors[0]->get<ckStationBase>().stationValues->processTime, test.seconds);
        game().ChangeState(GameState::End);
    }
}

}  // namespace
}  // namespace zestora
