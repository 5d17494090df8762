/*
 * Runs the power-ups on a test floor and checks when they are offered, when they take effect and
 * what they leave behind. The fixture replaces two ports with recorders, one for the offers and
 * one for the daily tasks, so the tests read lists and flags. The first four tests enter the
 * kitchen, set up the shared power-up state and only then load or start a level, which has to find
 * that state in place. The last two serve a remote record from a file and look at what it
 * overwrites.
 */
#include "core/config/appliance_data.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/ports/live_ops.h"
#include "core/ports/menus.h"
#include "engine/space/path_agent.h"
#include "kitchen/stations/power_up_table_station.h"
#include "northern_floor.h"
#include "support/task_log.h"

namespace zestora {
namespace {

class PowerUps : public NorthernFloor {
protected:
    struct Shell : ports::PreLevelPort {
        std::vector<int> offers;  ///< ids; -1 for none
        bool isFirstTaken = false;

        // A null power is recorded rather than skipped, so the list shows how many places were
        // filled and which stayed empty.
        void showOffer(int, const std::shared_ptr<PowerUpsData>& power, int) override {
            offers.push_back(power ? power->id : -1);
        }
        void markFirstOfferTaken() override { isFirstTaken = true; }
    };

    // The members are built before this body runs, so both ports are in place when a test calls
    // enter() or startGame().
    PowerUps() {
        plug<ports::PreLevelPort>(shell);
        plug<ports::DailyTasksPort>(tasks);
    }

    // Takes the record as a quoted JSON string with its inner quotes escaped, not as a bare
    // object. The address must be set before the start, and InitPowerUPRemote() comes last to
    // apply the record.
    void startWithRecord(const std::string& json) {
        platform::services().settings.remoteConfig.address =
            "file://" + folder.write("served.json", R"({"PowerUpRemoteData": )" + json + "}");
        startGame();
        powerUps().InitPowerUPRemote();
    }

    Shell shell;
    support::TaskLog tasks;
};

TEST_F(PowerUps, AreOfferedUntilTheLevelHasTwoStars) {
    enter();
    powerUps().InitPowerUPRemote();
    Level level = levelOf(wellStocked, {TikkaSlot});
    level.powerUp = EnumPowerUps::Precooked_Meal;
    level.powerUp2 = EnumPowerUps::No_Burn;
    loadLevel(level);

    powerUps().SetPowerUpDetails(2);
    EXPECT_TRUE(shell.offers.empty());
    EXPECT_FALSE(powerUps().selectedPower);

    ckGameController::CuisineInfo().lvlswithPowerUps = {wellStocked};
    powerUps().SetPowerUpDetails(1);
    // The level names two powers, so the third offer arrives with a null power.
    EXPECT_EQ(shell.offers, (std::vector{4, 5, -1}));
    EXPECT_EQ(powerUps().selectedPower->name, "Jalebi");
    EXPECT_TRUE(shell.isFirstTaken);
}

TEST_F(PowerUps, ApplyThreeSecondsInAndLastOneLevel) {
    const std::pair<EnumPowerUps, std::function<bool()>> cases[] = {
        {EnumPowerUps::Fast_Tamsi, [] { return chef().agent().maxSpeed == 20; }},
        {EnumPowerUps::Guranteed_Tip, [] { return powerUps().isGurantedTip; }},
        {EnumPowerUps::Double_Tip, [] { return powerUps().isDoubleTip; }},
        {EnumPowerUps::No_Burn, [] { return powerUps().isNoBurn; }},
        {EnumPowerUps::Cooking_Boost, [] { return the<ckTandoor>().stationValues->processTime == 8; }},
        {EnumPowerUps::Precooked_Meal, [] { return the<ckPowerUpTableStation>().isStationEnabled(); }}};
    enter();
    for (const auto& [kind, isOn] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Put back on each pass, because the level's entry is expected to be gone once its power
        // has applied.
        ckGameController::CuisineInfo().lvlswithPowerUps = {wellStocked};
        take(kind);
        play({TikkaSlot, TikkaSlot, TikkaSlot, TikkaSlot});
        // The two runs bracket the mark: off at 2.9 seconds, on at 3.1.
        run(2.9f);
        EXPECT_FALSE(isOn());
        run(0.2f);
        EXPECT_TRUE(isOn());
        EXPECT_TRUE(ckGameController::CuisineInfo().lvlswithPowerUps.empty());
        ckGameController::ChangeState(GameState::End);

        // Only the flag is raised this time, without loading a kind, so an effect seen after four
        // seconds would have outlived its own level.
        powerUps().isPowerUpActivated = true;
        play({TikkaSlot});
        run(4);
        EXPECT_FALSE(isOn());
        ckGameController::ChangeState(GameState::End);
    }
    EXPECT_EQ(tasks.counted.size(), std::size(cases) - 1) << "all but No Burn count for a task";
}

TEST_F(PowerUps, AHeadStartHoldsTheCustomersBackWhoeverHearsOfTheStartFirst) {
    enter();
    powerUps().setEnabled(false);
    powerUps().setEnabled(true);
    take(EnumPowerUps::Head_Start);
    play({TikkaSlot});
    run(18.9f);
    EXPECT_TRUE(guests().activeCustomers.empty());
    run(0.2f);
    EXPECT_EQ(guests().activeCustomers.size(), 1u);
    EXPECT_EQ(tasks.names(), std::vector{DailyTaskName::useHeadStart});
}

TEST_F(PowerUps, APremiumItemBringsCustomersAndTime) {
    enter();
    take(EnumPowerUps::Precooked_Meal);
    UIDrinkData& jalebi = ckKitchenControllerBase::instance->drinks.back();
    jalebi.PercentOfCustomerIncrease = 20;
    // Twenty percent of ten customers is 2, less than this minimum, so 3 join and the pool holds
    // 13.
    jalebi.MininimAdditon = 3;
    play(std::vector<int>(10, TikkaSlot));
    EXPECT_EQ(guests().pool().size(), 13u);
    EXPECT_EQ(guests().bonusTimeForLevel, 15);
}

TEST_F(PowerUps, AShortRemoteListChangesOnlyItsEntries) {
    startWithRecord(R"("{\"powerup1Cost\": 7, \"powerUpsDatas\": [{\"typePower\": 1, \"name\": \"Dash\"}]}")");
    EXPECT_EQ(powerUps().PowerData.at(0)->name, "Dash");
    // An entry that is served keeps the fields the record leaves out, and an entry that is not
    // served keeps everything.
    EXPECT_TRUE(powerUps().PowerData.at(0)->showIcon);
    EXPECT_EQ(powerUps().PowerData.at(1)->name, "GuaranteedTip");
    EXPECT_EQ(ckLevelController::instance->powerup1Cost, 7);
    EXPECT_TRUE(wasLogged("Remote Config : PowerUpOnNoVideo Error"));
}

TEST_F(PowerUps, AnUnreadableRecordChangesNothing) {
    // The served file is sound JSON; only the text inside its string cannot be parsed.
    startWithRecord(R"("{broken")");
    EXPECT_EQ(powerUps().powerUpRemoteData.superWomanSpeed, 20);
    EXPECT_EQ(powerUps().PowerData.at(0)->name, "SuperWoman");
    EXPECT_TRUE(wasLogged("Remote Config : PowerUpOnNoVideo NULL"));
}

}  // namespace
}  // namespace zestora
