/*
 * Cooks a table of recipes from ingredient to served customer, using a small language of taps,
 * fetches and waits. The fixture splits a recipe into words, enters its kitchen and seats one
 * patient customer, and follow then carries out the words up to a chosen point. Three tests replay
 * the table with pauses, with burning and long waits, and with levels cut short after any step.
 * Separate cases at the end cover lessons, soups, momos and side dishes.
 */
#include "kitchen/kitchen_test.h"
#include "kitchen/stations/drink.h"
#include "kitchen/stations/drink_station.h"

#include <iterator>
#include <span>
#include <sstream>

namespace zestora {

namespace {

/// From the raw plate to the table. A name is a tap, and a number fetches that dish's ingredient. "*" waits for the
/// station last tapped, and "!" does so where food can burn.
struct Recipe {
    std::string name;
    EnumCusine cuisine;
    int order;
    std::string steps;
    LevelData extras = {};
    bool isNewSouthern = false;
};

// GoogleTest finds this through the parameter's namespace and prints the name in failure messages
// instead of raw bytes.
void PrintTo(const Recipe& recipe, std::ostream* out) {
    *out << recipe.name;
}

// The pointer to member chooses which flag to raise, and the rest of the line keeps its defaults.
LevelData only(bool DrinkProablity::*drink) {
    LevelData line;
    line.drinkProablity.*drink = true;
    return line;
}

using enum EnumCusine;
using Drink = DrinkProablity;

// A wait applies to the last name before it, not to a fetched ingredient. In "4 LeftCooker1 !
// LeftCooker1", dish 4's ingredient is fetched and put on the cooker, the wait watches that
// cooker, and the second tap picks the food up.
const Recipe recipes[] = {
    {"Tandoor", Northen, 4, "4 LeftCooker1 ! LeftCooker1"},
    {"ChopperMixerFryer", Northen, 7, "7 Chopper * ChoppedPot1 SpiceMixer * SpicedPot1 RightCooker1 ! RightCooker1"},
    {"ComboOffTheTandoor", Northen, 101, "4 LeftCooker1 ! LeftCooker1 11 LeftCooker1 ! LeftCooker1"},
    {"ComboOffAWarmer", Northen, 101, "4 LeftCooker1 ! LeftCooker1 Warmer1 * 11 LeftCooker1 ! LeftCooker1 Warmer1"},
    {"Lassi", Northen, 4, "DrinkStation * DrinkStation", only(&Drink::isOnlyDrink)},
    {"PremiumItem", Northen, 4, "PowerUpTable", {.drinkProablity = {.isOnlySpecialdDrink = true, .specialDrinkID = 4}}},
    {"Tawa", Southern, 1, "1 LeftCooker1 ! LeftCooker1"},
    {"IdliWithChutney", Southern, 3, "3 IdliSteamer * IdliSteamer Chutney"},
    {"Dosa", Southern, 8, "8 RightCooker1 ! RightCooker1 DosaPan 13 DosaPan * DosaPan Chutney"},
    {"AppamPartnerFirst", Southern, 9, "14 AppamPan 9 RightCooker1 ! RightCooker1 AppamPan * AppamPan"},
    {"IdliCooker", Southern, 3, "3 RightCooker1 ! RightCooker1", {}, true},
    {"ChoppedOnATawa", Southern, 4, "4 Chopper * ChoppedPot1 LeftCooker1 ! LeftCooker1", {}, true},
    {"Dipping", Coastal, 6, "6 LeftCooker1 ! LeftCooker1 RedSauceStation * DippingPot1"},
    {"CrabSoup", Coastal, 2, "2 CrabSoup * CrabSoup", only(&Drink::isOnlyCrabSoup)},
    {"PrawnSoup", Coastal, 3, "3 PrawnSoup * PrawnSoup", only(&Drink::isOnlyPrawnSoup)},
    {"Salad", Coastal, 4, "4 RightCooker1 ! RightCooker1 SaladStation", {.isSalad = true}},
    {"Rice", IndoChiense, 3, "RiceCooker * 3 RightCooker1 ! RightCooker1 RicePot1"},
    {"Mixing", IndoChiense, 6, "6 Manchurian RightCooker1 ! RightCooker1"},
    {"Sauce", IndoChiense, 4, "4 LeftCooker1 ! LeftCooker1 ChillySauceStation"},
    {"Momos", IndoChiense, 20, "20 ChickenMomo * ChickenMomo SoyaSauceStation", only(&Drink::isChickenSoyaOnly)},
    {"Festival", SpecialEventCuisine, 4, "4 LeftCooker4 ! LeftCooker4"},
    // The same kinds of station again, where a kitchen has a second one or wires its own.
    {"SouthernSpiceMixer", Southern, 4, "4 SpiceMixer * SpicedPot1 LeftCooker1 ! LeftCooker1"},
    {"CoastalSpiceMixer", Coastal, 5, "5 SpiceMixer * SpicedPot1 LeftCooker1 ! LeftCooker1"},
    {"BlackDipping", Coastal, 8, "8 RightCooker1 ! RightCooker1 BlackSauceStation * DippingPot1"},
    {"RiceSide", Coastal, 4, "4 RightCooker1 ! RightCooker1 RiceStation", {.isRice = true}},
    {"Noodles", IndoChiense, 5, "NoodleCooker * 5 RightCooker1 ! RightCooker1 NoodlePot1"},
    {"Schezwan", IndoChiense, 9, "9 Schezwan RightCooker1 ! RightCooker1"},
    {"VegMomos", IndoChiense, 21, "21 VegMomo * VegMomo ChillySauceStation", only(&Drink::isVegChillyOnly)},
};

class Recipes : public KitchenTest, public ::testing::WithParamInterface<Recipe> {
protected:
    static constexpr float tooLong = 40;

    Recipes() {
        std::istringstream words(GetParam().steps);
        // Splits at white space, with the empty braces standing for the end of the stream.
        steps.assign(std::istream_iterator<std::string>(words), {});
        enterWithEveryIngredient(GetParam().cuisine, GetParam().isNewSouthern);
        seatAPatientCustomer();
    }

    void seatAPatientCustomer() {
        Level level = levelOf(lateLevel, {});
        // Replaces the order list with a single line. The extras go in first because they form the
        // whole line, and the item slot is then written into it.
        level.currentLevelItemNeeded = {GetParam().extras};
        level.currentLevelItemNeeded[0].itemID = slotOf(GetParam().order);
        // The premium item comes from a power-up, which has to be loaded and active before the
        // level starts.
        if (GetParam().extras.drinkProablity.isOnlySpecialdDrink) {
            powerUps().GetPowerUptoLoad(EnumPowerUps::Precooked_Meal);
            powerUps().isPowerUpActivated = true;
        }
        startLevel(level);
        // Ten minutes of patience outlasts the forty-second waits in these tests, so the customer
        // does not leave halfway through a recipe.
        awaitOrder().cutomerValues.customerWaitTime = 600;
    }

    /// `meanwhile` runs at the start of each wait.
    void follow(
        std::size_t stepCount, const std::function<void()>& meanwhile = [] {}) {
        // Begins at the first word each time, so the caller needs a fresh level before following
        // again. stepCount may not exceed the number of words.
        for (const std::string& next : std::span(steps).first(stepCount)) {
            if (next == "*" || next == "!") {
                // The step lets the preceding tap take effect before meanwhile looks at the
                // station.
                step();
                meanwhile();
                runUntil([this] { return isReady(); });
                stepFrames(2);
            } else if (std::isdigit(next.front()) != 0) {
                fetch(std::stoi(next));
            } else {
                // Remembers the name as it taps, since a later wait or check refers to it through
                // last.
                visit(last = next);
            }
        }
    }

    bool isReady() const {
        // A drink station is ready when a glass is filled. Other stations are judged by their dish
        // and busy flag.
        if (const auto drinks = place(last).find<ckDrinkStation>()) {
            return drinks->GetAvialbleDrinkCount() > 0;
        }
        return hasFinished(last);
    }

    void expectToServe() {
        // The hands must be empty right after the tap, while the customer gets ten seconds to
        // finish and be counted.
        visit(table());
        EXPECT_TRUE(hasEmptyHands());
        run(10);
        EXPECT_EQ(guests().TotalServedCustomers, 1);
    }

    void endLevel() {
        // Five seconds let the end of the level play out before another one starts.
        ckGameController::ChangeState(GameState::End);
        run(5);
    }

    static bool hasEmptyHands() {
        return !hands().leftHandPlate->isActiveSelf() && !hands().rightHandPlate->isActiveSelf();
    }

    std::vector<std::string> steps;
    std::string last;
};

TEST_P(Recipes, LeadToAServedCustomerThroughAPauseAtEveryStation) {
    follow(steps.size(), [this] {
        // Some stations are ready before the wait begins, so the pause is compared with the state
        // found here and not with unfinished work.
        const bool wasReady = isReady();
        ckGameController::ChangeState(GameState::Pause);
        run(tooLong);
        EXPECT_EQ(isReady(), wasReady) << last;
        // The time scale and the game state are both put back, so the remaining wait runs at
        // normal speed.
        engine::setTimeScale(1);
        game().SetGameState(GameState::InGame);
    });
    expectToServe();
}

TEST_P(Recipes, BurnWhereTheyCanAndKeepElsewhere) {
    for (std::size_t wait = 0; wait < steps.size(); ++wait) {
        if (steps[wait] == "!") {
            // Replays everything up to this "!" in a fresh level. The food then stays on until it
            // burns, is picked up and is offered to the customer, who must not eat it.
            follow(wait + 1);
            awaitBurn(last);
            visit(last);
            visit(table());
            EXPECT_FALSE(table().customer()->isAte) << last;
            // Two taps, because the other hand may hold food too. In ComboOffTheTandoor, dish 4
            // has already been taken off when dish 11 burns.
            visit("Dustbin");
            visit("Dustbin");
            EXPECT_TRUE(hasEmptyHands() && station(last).isStationAvailable()) << last;
            endLevel();
            seatAPatientCustomer();
        }
    }
    auto wait = steps.begin();
    follow(steps.size(), [&] {
        // Moves to the next wait on every call, in step with follow. It can start one past the
        // first word because no recipe opens with a wait. In ComboOffAWarmer the first call finds
        // "!" at index 2 and the second "*" at index 5.
        wait = std::find_if(wait + 1, steps.end(), [](const auto& next) { return next == "*" || next == "!"; });
        // Food behind a "*" sits forty seconds longer and must still be good to serve. Behind a
        // "!" no time is added, as it would burn.
        run(*wait == "*" ? tooLong : 0);
    });
    expectToServe();
}

TEST_P(Recipes, LeaveNothingBehindWhenTheLevelEndsAfterAnyStep) {
    // A recipe of n words is cut short n times, after one word, then two, up to the whole recipe.
    // Each round starts from the level the previous one left behind, so leftovers would show.
    for (std::size_t done = 1; done <= steps.size(); ++done) {
        SCOPED_TRACE(fmt::format("ended after step {}", done));
        follow(done);
        endLevel();
        seatAPatientCustomer();
        EXPECT_TRUE(hasEmptyHands());
        for (const auto& each : engine::sceneRoot().findAllInChildren<ckStationBase>()) {
            EXPECT_TRUE(each->isStationAvailable() && !each->isBusy) << each->object().name;
            // Stations differ in which of these children they have. A missing one passes, and one
            // that exists must be hidden.
            for (const char* lid : {"Cover", "CookerIdli", "Lid", "Closed"}) {
                const auto shown = each->object().findChild(lid);
                EXPECT_FALSE(shown && shown->isActiveSelf()) << each->object().name << '/' << lid;
            }
        }
    }
    // After all those broken-off levels, the same kitchen must still carry the recipe through to
    // the end.
    follow(steps.size());
    expectToServe();
}

INSTANTIATE_TEST_SUITE_P(Kitchen, Recipes, ::testing::ValuesIn(recipes),
                         [](const auto& row) { return row.param.name; });

TEST_F(KitchenTest, ALessonsStationsAreOpenBeforeItsRecipeShows) {
    enter(Southern);
    // The 2 is a slot in the level's list, not a dish id, as levelOf is called without slotOf.
    loadLevel(levelOf(5, {2}));
    ckKitchenControllerBase::instance->UpdateProcessIdsActive();
    game().StartTutorialSetup();
    // Only the first entry spells out its type, and the braces after it follow suit. The two
    // stations expected open are checked beside one that must stay locked.
    for (const auto& [name, isLocked] : {std::pair{"LeftCooker1", false}, {"IdliSteamer", false}, {"DosaPan", true}}) {
        EXPECT_EQ(place(name).findChild("Lock")->isActiveSelf(), isLocked) << name;
    }
}

TEST_F(KitchenTest, ASoupLeavesThePotAsADrinkAndSurvivesParking) {
    open(Coastal, {4});
    fetch(2);
    visit("CrabSoup");
    await("CrabSoup");
    // Twenty more seconds on the station must not spoil the soup.
    run(20);
    visit("CrabSoup");
    EXPECT_EQ(hands().getDrinkHandWithID(ckDrink::crabSoup), hands().leftHandPlate);

    // Parking empties the hand, and the next tap has to bring back the same drink id and not a
    // plain dish.
    visit("Warmer1");
    EXPECT_FALSE(hands().getDrinkHand());
    visit("Warmer1");
    EXPECT_EQ(hands().getDrinkHandWithID(ckDrink::crabSoup), hands().leftHandPlate);
}

TEST_F(KitchenTest, TheFirstMomosSteamWaitAndBecomeADrinkOrder) {
    open(IndoChiense, {1});
    fetch(20);
    visit("ChickenMomo");
    await("ChickenMomo");
    run(20);
    visit("ChickenMomo");
    visit("SoyaSauceStation");
    // The same plate must answer to both questions, as dish 20 and as drink 1.
    EXPECT_EQ(left(), Ids{20});
    EXPECT_EQ(hands().getDrinkHandWithID(1), hands().leftHandPlate);
}

TEST_F(KitchenTest, ADishTakesOneSideOnly) {
    open(Coastal, {4});
    // One finished step makes the dish ready for a side. The salad comes first, so the rice
    // station must leave both the field and the picture alone.
    const Dish crab = hold(4, 1, FoodLook::COOKED);
    visit("SaladStation");
    visit("RiceStation");
    EXPECT_EQ(crab->coastal_AddOn, CoastalSide::Salad);
    EXPECT_TRUE(pictureOf(crab->object()).name().ends_with("_salad"));
}

}  // namespace

}  // namespace zestora
