/*
 * Has the bot play whole levels in each cuisine and checks that it serves everybody, burns nothing
 * and keeps to its pace. A trial describes the kitchen, the upgrades and the orders; the fixture
 * enters the kitchen, applies the upgrades, starts the level and steps until the results show. A
 * second test times single reactions to an order and to coins. In both, the input is examined
 * before the bot's step, so a press seen there comes from an earlier step.
 */
#include "core/ports/reports.h"
#include "drive/bot/bot.h"
#include "engine/input/input.h"
#include "support/floor_test.h"

namespace zestora {
namespace {

// One level for the bot; the fields after the orders have defaults that suit most trials.
struct Trial {
    std::string name;
    EnumCusine cuisine;
    int levelNumber;
    int upgradeLevel;  ///< of every appliance
    int waveSpeed;
    std::vector<LevelData> orders;
    drive::Pace pace = drive::Pace::Brisk;
    EnumPowerUps powerUp = EnumPowerUps::None;
    bool isNewSouthern = false;
};

void PrintTo(const Trial& trial, std::ostream* out) {
    *out << trial.name;
}

// The pointer to member lets the caller choose which drink flag to raise, as in with(6,
// &Drink::isDrinkwithFood).
LevelData with(int slot, bool DrinkProablity::*drink) {
    LevelData order{slot};
    order.drinkProablity.*drink = true;
    return order;
}

// Both ends are included, and the extra orders come first: slots(0, 11, {x}) gives x and then
// slots 0 to 11, 13 orders in all.
std::vector<LevelData> slots(int first, int last, std::vector<LevelData> more = {}) {
    for (int slot = first; slot <= last; ++slot) {
        more.push_back({slot});
    }
    return more;
}

using Drink = DrinkProablity;
constexpr auto north = EnumCusine::Northen;

// A trial with ten orders or more must also show the bot using both hands, so adding orders to a
// short one can bring in that check.
const Trial trials[] = {
    {"FirstLevel", north, 1, 0, 14, {{6}, {6}, {6}, {6}}, drive::Pace::Relaxed},
    {"Lassi", north, 5, 1, 10, {{4}, with(6, &Drink::isDrinkwithFood), with(8, &Drink::isOnlyDrink), {8}, {4}}},
    {"CombosOnOneOfEach", north, 25, 0, 25, {{11}, {12}, {11}, {3}}},
    {"NorthernMenu", north, 50, 5, 7, slots(0, 15)},
    {"NorthernMenuRelaxed", north, 50, 5, 16, slots(0, 15), drive::Pace::Relaxed},
    {"PremiumItem", north, 12, 3, 7, {{0}, {1}, {4}, {6}, {8}}, drive::Pace::Brisk, EnumPowerUps::Precooked_Meal},
    {"SouthernDishes", EnumCusine::Southern, 50, 3, 10, slots(0, 11, {with(0, &Drink::isDrinkwithFood)})},
    {"SouthernCombos", EnumCusine::Southern, 50, 3, 10, slots(14, 18)},
    {"CoastalMenu", EnumCusine::Coastal, 80, 3, 10,
     slots(3, 12,
           {with(0, &Drink::isCrabSoupWithFood),
            with(0, &Drink::isOnlyPrawnSoup),
            {.itemID = 0, .isSalad = true},
            {.itemID = 5, .isRice = true},
            {.itemID = 13, .isSalad = true},
            {.itemID = 16, .isRice = true}})},
    {"IndoChineseDishes", EnumCusine::IndoChiense, 80, 3, 10,
     slots(0, 10, {with(0, &Drink::isChickenSoyaWithFood), with(0, &Drink::isVegChillyOnly)})},
    {"IndoChineseCombos", EnumCusine::IndoChiense, 80, 3, 10, slots(15, 19)},
    {"NewSouthernMenu", EnumCusine::Southern, 50, 5, 8, slots(0, 15, {with(0, &Drink::isDrinkwithFood)}),
     drive::Pace::Brisk, EnumPowerUps::None, true},
    {"FestivalMenu", EnumCusine::SpecialEventCuisine, 1, 0, 7, slots(0, 15, {with(6, &Drink::isDrinkwithFood)})},
};

// The fixture shares its name with the class under test, which is why the latter is written
// drive::Bot below.
class Bot : public support::FloorTest, public testing::WithParamInterface<Trial> {};

TEST_P(Bot, ServesEverybodyAtItsPace) {
    const Trial& trial = GetParam();
    enter(trial.cuisine, trial.isNewSouthern);
    // The upgrades belong to the cuisine entered above and are set before the level starts.
    for (auto& appliance : ckGameController::CuisineInfo().appliancesUpgrade) {
        appliance.upgradeLevel = trial.upgradeLevel;
    }
    powerUps().GetPowerUptoLoad(trial.powerUp);
    powerUps().isPowerUpActivated = true;
    // The level is built without orders, because the trial's own carry flags that a list of slots
    // cannot express.
    Level level = levelOf(trial.levelNumber, {});
    level.waveSpeed = trial.waveSpeed;
    level.currentLevelItemNeeded = trial.orders;
    startLevel(level);

    drive::Bot bot(trial.pace);
    // The least distance between two taps, in frames.
    const int framesBetweenTaps = trial.pace == drive::Pace::Brisk ? 20 : 60;
    // Starting one gap before frame 0 lets the first tap pass at any frame: 0 - (-20) is 20.
    std::int64_t lastTap = -framesBetweenTaps;
    bool heldTwo = false;
    runUntil(
        [&] {
            // Stays true once both plates have been visible in the same frame.
            heldTwo = heldTwo || (hands().leftHandPlate->isActiveSelf() && hands().rightHandPlate->isActiveSelf());
            if (engine::input().wasPressed()) {
                // The exchange stores the current frame and hands back the previous tap's, so each
                // tap is measured against the one before it.
                EXPECT_GE(engine::frameCount() - std::exchange(lastTap, engine::frameCount()), framesBetweenTaps);
            }
            bot.step();
            return results.shown > 0;
        },
        600);

    EXPECT_EQ(guests().TotalServedCustomers, guests().totalNumberOfCustomerToSpawn);
    EXPECT_EQ(ports::reports().ItemBurenCount, 0);
    EXPECT_GT(CkCoinCounter::LevelCoinScore, 0);
    // The sixteen orders of the northern menu need both hands; the five southern combos are not
    // held to this.
    if (trial.orders.size() >= 10) {
        EXPECT_TRUE(heldTwo) << "a long menu is cooked with both hands";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Bot, testing::ValuesIn(trials), [](const auto& each) { return each.param.name; });

class BotsReaction : public support::FloorTest, public testing::WithParamInterface<drive::Pace> {};

TEST_P(BotsReaction, TakesItsTimeToNoticeAnOrderAndTheCoins) {
    // The seconds the bot should let pass before it acts on something new.
    const float reaction = GetParam() == drive::Pace::Brisk ? 0.3f : 1;
    enter();
    // The second customer comes late, so the first one's coins do not go with the level's end.
    Level level = levelOf(1, {6, 6});
    level.waveSpeed = 40;
    startLevel(level);
    drive::Bot bot(GetParam());
    // Each holds the first moment its event was seen and stays empty until then.
    std::optional<float> ordered, firstTap, paid, collected;
    runUntil(
        [&] {
            if (engine::input().wasPressed()) {
                // Later taps keep the earlier time.
                firstTap = firstTap.value_or(engine::time());
                // A tap counts as collecting when coins were already seen and the pointer is
                // within a pixel of the table.
                if (paid && engine::distance(engine::input().pointer(), pixelOf(table())) < 1) {
                    collected = engine::time();
                }
            }
            const auto customer = table().customer();
            if (!ordered && customer && customer->isWaiting()) {
                ordered = engine::time();
            }
            if (!paid && table().isCoinAvailable()) {
                paid = engine::time();
            }
            bot.step();
            return collected.has_value();
        },
        120);

    ASSERT_TRUE(ordered && firstTap && paid);
    // One step is allowed below the reaction, since times are read once per frame, and 0.2 seconds
    // above it. A brisk bot may thus tap up to 0.5 seconds after the order.
    EXPECT_GE(*firstTap - *ordered, reaction - engine::stepSeconds);
    EXPECT_LT(*firstTap - *ordered, reaction + 0.2f);
    EXPECT_GE(*collected - *paid, reaction - engine::stepSeconds);
    EXPECT_LT(*collected - *paid, reaction + 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Paces, BotsReaction, testing::Values(drive::Pace::Brisk, drive::Pace::Relaxed),
                         [](const auto& each) { return each.param == drive::Pace::Brisk ? "Brisk" : "Relaxed"; });

}  // namespace
}  // namespace zestora
