#include "kitchen/kitchen_test.h"
#include "kitchen/stations/drink.h"

namespace zestora {

namespace {

/// From the raw plate to the table. "*" waits for the station last visited, and a number fetches that dish's
/// ingredient.
struct Recipe {
    std::string name;
    EnumCusine cuisine;
    int order;
    std::vector<std::string> steps;
};

using enum EnumCusine;

const std::vector<Recipe> recipes{
    {"Tandoor", Northen, 4, {"4", "LeftCooker1", "*", "LeftCooker1"}},
    {"ChopperMixerFryer",
     Northen,
     7,
     {"7", "Chopper", "*", "ChoppedPot1", "SpiceMixer", "*", "SpicedPot1", "RightCooker1", "*", "RightCooker1"}},
    {"ComboOffTheTandoor",
     Northen,
     101,
     {"4", "LeftCooker1", "*", "LeftCooker1", "11", "LeftCooker1", "*", "LeftCooker1"}},
    {"ComboOffAWarmer",
     Northen,
     101,
     {"4", "LeftCooker1", "*", "LeftCooker1", "Warmer1", "11", "LeftCooker1", "*", "LeftCooker1", "Warmer1"}},
    {"Tawa", Southern, 1, {"1", "LeftCooker1", "*", "LeftCooker1"}},
    {"IdliWithChutney", Southern, 3, {"3", "IdliSteamer", "*", "IdliSteamer", "Chutney"}},
    {"Dosa",
     Southern,
     8,
     {"8", "RightCooker1", "*", "RightCooker1", "DosaPan", "13", "DosaPan", "*", "DosaPan", "Chutney"}},
    {"AppamPartnerFirst",
     Southern,
     9,
     {"14", "AppamPan", "9", "RightCooker1", "*", "RightCooker1", "AppamPan", "*", "AppamPan"}},
    {"Dipping", Coastal, 6, {"6", "LeftCooker1", "*", "LeftCooker1", "RedSauceStation", "*", "DippingPot1"}},
    {"Rice", IndoChiense, 3, {"RiceCooker", "*", "3", "RightCooker1", "*", "RightCooker1", "RicePot1"}},
    {"Mixing", IndoChiense, 6, {"6", "Manchurian", "RightCooker1", "*", "RightCooker1"}},
    {"Sauce", IndoChiense, 4, {"4", "LeftCooker1", "*", "LeftCooker1", "ChillySauceStation"}},
};

class Recipes : public KitchenTest, public ::testing::WithParamInterface<Recipe> {};

TEST_P(Recipes, LeadFromTheIngredientToAServedCustomer) {
    open(GetParam().cuisine, {GetParam().order});
    const engine::Ref<ckCustomer> customer = awaitOrder();
    customer->cutomerValues.customerWaitTime = 600;

    std::string last;
    for (const std::string& next : GetParam().steps) {
        SCOPED_TRACE(next);
        if (next == "*") {
            await(last);
        } else if (std::isdigit(next.front()) != 0) {
            fetch(std::stoi(next));
        } else {
            visit(last = next);
        }
    }
    visit(table());

    EXPECT_TRUE(customer->isAte);
    EXPECT_FALSE(hands().leftHandPlate->isActiveSelf() || hands().rightHandPlate->isActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Kitchen, Recipes, ::testing::ValuesIn(recipes),
                         [](const auto& row) { return row.param.name; });

TEST_F(KitchenTest, ASoupLeavesThePotAsADrinkAndSurvivesParking) {
    open(Coastal, {4});
    fetch(2);
    visit("CrabSoup");
    await("CrabSoup");
    run(20);
    visit("CrabSoup");
    EXPECT_EQ(hands().getDrinkHandWithID(ckDrink::crabSoup), hands().leftHandPlate);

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
    EXPECT_EQ(left(), Ids{20});
    EXPECT_EQ(hands().getDrinkHandWithID(1), hands().leftHandPlate);
}

TEST_F(KitchenTest, ADishTakesOneSideOnly) {
    open(Coastal, {4});
    const Dish crab = hold(4, 1, FoodLook::COOKED);
    visit("SaladStation");
    visit("RiceStation");
    EXPECT_EQ(crab->coastal_AddOn, CoastalSide::Salad);
    EXPECT_TRUE(pictureOf(crab->object()).name().ends_with("_salad"));
}

}  // namespace

}  // namespace zestora
