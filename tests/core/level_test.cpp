/*
 * Follows a level from its file to the queue of orders and drinks, and a dish through its chain of
 * processes. LevelConfigure::LoadLevel() prefers an enciphered file stored in the cuisine's folder
 * and falls back to the built-in level, while useLevel() takes a level straight from the test.
 * Both fill the shared LevelConfigure::instance, whose configuredItems and drinksList the tests
 * then compare. Many cases use a level number without a built-in level, so that a refused file
 * cannot be hidden by the fallback.
 */
#include "core/level/data_const.h"
#include "core/level/food_item.h"
#include "core/level/stored_levels.h"
#include "core/ports/online.h"
#include "formats/xml.h"
#include "support/gameplay_test.h"

#include <algorithm>

namespace zestora {
namespace {

class Levels : public support::GameplayTest {
protected:
    /// No kitchen has a built-in level of this number.
    static constexpr int extraLevel = 500;

    Levels() { startGame(); }

    static LevelConfigure& levels() { return *LevelConfigure::instance; }
    // Item numbers from the size of the dish list upwards mean combos. The list belongs to the
    // current kitchen, so set the cuisine before calling this.
    static int firstCombo() { return static_cast<int>(LevelConfigure::getFoodItemDB().size()); }

    static Level countedLevel(int customers, std::vector<LevelData> lines) {
        return {.levelNumber = extraLevel,
                .totalNumberOfCustomersToServe = customers,
                .coinsRequiredForStars = {1, 2, 3},
                .currentLevelItemNeeded = std::move(lines)};
    }

    void store(std::string_view xml, const std::string& cuisine = "north") {
        folder.write("Levels/" + cuisine + "/Level/level500.res", LevelFileCryptOperation::Encrypt(xml));
    }

    // Counts the entries that have the given flag set; the pointer to member itself serves as the
    // predicate.
    static long planned(bool DrinkProablity::*kind) { return std::ranges::count_if(levels().drinksList, kind); }
};

// In this dialect each line is one customer, so the 20 in the file gives way to 2. The unlock id,
// which the file leaves out, becomes -1, and a line without a drink yields the default drink plan.
TEST_F(Levels, AStoredFileInTheNewDialectIsPlayedLineByLine) {
    store(R"(<Level><levelNumber>500</levelNumber><totalNumberOfCustomersToServe>20</totalNumberOfCustomersToServe>
        <coinsRequiredForStars><int>10</int><int>20</int><int>30</int></coinsRequiredForStars>
        <powerUp>Head_Start</powerUp><isNewXML>true</isNewXML><currentLevelItemNeeded>
        <LevelData><itemID>6</itemID></LevelData>
        <LevelData><itemID>8</itemID><drinkProablity><isOnlyDrink>true</isOnlyDrink></drinkProablity></LevelData>
        </currentLevelItemNeeded></Level>)");
    ASSERT_TRUE(LevelConfigure::LoadLevel(extraLevel));

    EXPECT_EQ(levels().currentLevel.totalNumberOfCustomersToServe, 2);
    EXPECT_EQ(levels().currentLevel.foodItemUnlocksID, -1);
    EXPECT_EQ(levels().currentLevel.powerUp, EnumPowerUps::Head_Start);
    EXPECT_EQ(levels().TwoStarCoinsValue(), 20);
    EXPECT_EQ(levels().getItemForCustomers()->item->itemName, "Paneer Tikka");
    EXPECT_EQ(levels().GetDrinksAvailability(), DrinkProablity{});
    ASSERT_EQ(levels().configuredItems.size(), 2u);
    EXPECT_TRUE(levels().configuredItems[1]->drinkProablityREF->isOnlyDrink);
}

// Plain XML in place of the enciphered form counts as broken, so the built-in level 1 is played
// and loading still succeeds. The stored file is left as it was in both cases.
TEST_F(Levels, AStoredLevelBeatsTheBuiltInOneUnlessItIsBroken) {
    Level stored = levelOf(1, {0});
    stored.timeForLevel = 777;
    const std::string xml = formats::toXml(stored);
    for (const auto& [content, isPlayed] : {std::pair{LevelFileCryptOperation::Encrypt(xml), true}, {xml, false}}) {
        folder.write("Levels/north/Level/level1.res", content);
        ASSERT_TRUE(LevelConfigure::LoadLevel(1));
        EXPECT_EQ(levels().currentLevel.timeForLevel == 777, isPlayed);
        EXPECT_EQ(folder.read("Levels/north/Level/level1.res"), content);
    }
}

// Comparing with a fixed text catches a change made to both directions at once, which encrypting
// and decrypting again would not. A line break at the end of the input has to be tolerated.
TEST_F(Levels, TheCipherAgreesWithOpenssl) {
    platform::services().settings.secrets.levelKey = "0123456789abcdef0123456789abcdef";
    const std::string plain = "<Level><levelNumber>9</levelNumber></Level>";
    const std::string fromOpensslEnc = "axgUxNBxboib+Z0ZvEeYGWoViTH+BzIShpX9l/N0qsm7hfPbh1SjSxB25p74lys+";
    EXPECT_EQ(LevelFileCryptOperation::Encrypt(plain), fromOpensslEnc);
    EXPECT_EQ(LevelFileCryptOperation::Decrypt(fromOpensslEnc + "\n"), plain);
}

TEST_F(Levels, AnUnsoundStoredFileIsPassedOverAndAMissingLevelChangesNothing) {
    const auto changed = [](auto change) {
        Level level = countedLevel(2, {{0, 2}});
        change(level);
        return formats::toXml(level);
    };
    // The base level is sound, with 2 customers and 2 portions, and each changed() entry spoils
    // one thing. A quantity of 1 serves too few customers, while two billion portions and 1001
    // separate orders are too many to accept.
    const std::string unsound[] = {
        "<Other/>",
        "<Level><powerUp>Nothing</powerUp></Level>",
        changed([](Level& level) { level.coinsRequiredForStars.pop_back(); }),
        changed([](Level& level) { level.foodItemUnlocksID = 99; }),
        changed([](Level& level) { level.currentLevelItemNeeded[0].itemID = 99; }),
        changed([](Level& level) { level.currentLevelItemNeeded[0].itemQuantity = 1; }),
        changed([](Level& level) { level.currentLevelItemNeeded[0].itemQuantity = 2'000'000'000; }),
        formats::toXml(levelOf(extraLevel, std::vector(1001, 0))),
    };
    levels().useLevel(levelOf(7, {0}));
    for (const std::string& xml : unsound) {
        logLines.clear();
        store(xml);
        EXPECT_FALSE(LevelConfigure::LoadLevel(extraLevel)) << xml;
        EXPECT_TRUE(wasLogged("load xml from res... 1"));
        EXPECT_TRUE(wasLogged("An error occurred"));
        EXPECT_EQ(levels().currentLevel.levelNumber, 7);
    }

    // The unchanged base level loads, which shows that the changes caused the refusals above. A
    // key that cannot be used must then end in a plain false, too.
    store(changed([](Level&) {}));
    EXPECT_TRUE(LevelConfigure::LoadLevel(extraLevel));
    platform::services().settings.secrets.levelKey = "too short";
    EXPECT_FALSE(LevelConfigure::LoadLevel(extraLevel));
}

// No built-in level can step in for this number, so success means that the stored file is good.
// The first pass has to encipher the plain XML it fetches, since a plain file would not load, and
// the second must leave that file in place.
TEST_F(Levels, ALevelDownloadedAgainReplacesTheStoredOneUnlessItIsBroken) {
    for (const std::string& served : {formats::toXml(levelOf(extraLevel, {0})), std::string("<Other/>")}) {
        levels().startRoutine(levels().ReDownloadXML("file://" + folder.write("served.xml", served), extraLevel));
        stepFrames(3);
        EXPECT_TRUE(LevelConfigure::LoadLevel(extraLevel)) << served;
    }
}

TEST_F(Levels, EachKitchenPlaysItsBuiltInLevelsFromItsOwnFolder) {
    const std::pair<EnumCusine, const char*> kitchens[] = {
        {EnumCusine::Northen, "levels/North/level"},
        {EnumCusine::Coastal, "levels/Coastal/level"},
        {EnumCusine::IndoChiense, "levels/IndoChina/level"},
        {EnumCusine::SpecialEventCuisine, "levels/SpecialEvent/level"},
    };
    for (const auto& [cuisine, prefix] : kitchens) {
        game().SetCurrentCusine(cuisine);
        EXPECT_EQ(DataConst::LoadLevel(), prefix);
        levels().useLevel(levelOf(extraLevel, {0}));
        EXPECT_TRUE(LevelConfigure::LoadLevel(1)) << prefix;
        EXPECT_EQ(levels().currentLevel.levelNumber, 1) << prefix;
    }
}

// The second name climbs out of the level folder and back to one where the file does exist, so a
// check for existence alone would accept it. The stored file has no content, as only its presence
// counts here.
TEST_F(Levels, RemoteFolderNamesCannotLeaveTheLevelFolder) {
    struct Downloads : ports::DownloadsPort {
        std::vector<std::string> cuisineFolders() const override { return {"punjab", "../Levels/punjab"}; }
    } downloads;
    plug<ports::DownloadsPort>(downloads);
    store("", "punjab");

    EXPECT_TRUE(ckFireLoadXmlOnLevelStart::checkForCuisine(extraLevel));
    for (EnumCusine cuisine : {EnumCusine::Southern, EnumCusine::Coastal, EnumCusine::SpecialEventCuisine}) {
        game().SetCurrentCusine(cuisine);
        EXPECT_EQ(ckFireLoadXmlOnLevelStart::storedLevelPath(extraLevel), std::nullopt);
    }
}

// True means that there is nothing to fetch. That covers a level already stored, with any query in
// the address ignored, but also a cuisine not on the list and a file name that does not follow the
// level pattern. North gives false because the file lies in the coastal folder.
TEST_F(Levels, OnlyMissingLevelsOfKnownCuisinesAreDownloaded) {
    store("", "coastal");
    const std::pair<const char*, bool> cases[] = {
        {"https://host/levels/coastal/level500.xml?v=1", true},
        {"https://host/levels/coastal/level12.xml", false},
        {"https://host/north/level500.xml", false},
        {"https://host/goa/level12.xml", true},
        {"https://host/coastal/12.xml", true},
        {"https://host/coastal/level/../../12.xml", true},
    };
    for (const auto& [url, present] : cases) {
        EXPECT_EQ(ckFireCheckXml::isCuisinXmlPresent(url, {"north", "coastal"}), present) << url;
    }
}

// The first two lines name the same dish, which makes 3 + 1 = 4 orders, and all of them get the
// add-on although one line asks for it. No portions are left for the fifth customer, who receives
// the dish with id 0. The drink plan has to match the 7 customers: 2 + 4 + 1.
TEST_F(Levels, TheOldDialectExpandsItsLinesAndCutsItsDrinks) {
    Level level = countedLevel(5, {{2, 3, false}, {2, 1, true}, {1, 0, true}});
    level.customerWithOnlyDrink = 4;
    level.totalNumberOfDrinks = 4;
    levels().useLevel(level);
    levels().SetDrinksProbability(7, 2, 4);

    EXPECT_EQ(levels().drinksList.size(), 7u);
    EXPECT_EQ(planned(&DrinkProablity::isOnlySpecialdDrink), 2);
    EXPECT_EQ(planned(&DrinkProablity::isOnlyDrink), 4);
    EXPECT_EQ(planned(&DrinkProablity::isDrinkwithFood), 1);
    for (int customer = 0; customer < 4; ++customer) {
        const auto order = levels().getItemForCustomers();
        EXPECT_EQ(order->item, levels().getFoodItemDB()[2]);
        EXPECT_TRUE(order->hasAddOn);
    }
    EXPECT_EQ(levels().getItemForCustomers()->item->itemId, 0);
}

// Two salads and one rice go to three of the four single dishes and leave the fourth without a
// side, hence 0, 1, 1, 2. Combos keep the side defined by the combo itself. Sorting makes the
// check independent of the queue order.
TEST_F(Levels, CoastalSidesGoOnSingleDishesAndSoupsAreNeitherCutNorLeftOver) {
    game().SetCurrentCusine(EnumCusine::Coastal);
    Level level = countedLevel(3, {{0, 4}, {firstCombo(), 2}});
    level.customerWithOnlySalad = 2;
    level.customerWithOnlyRice = 1;
    level.onlyCrabSoop = level.onlyPrawnSoop = level.crabSoopWithFood = level.prawnSoopWithFood = 1;
    levels().useLevel(level);

    std::vector<int> sides;
    for (const auto& order : levels().configuredItems) {
        if (order->isComboitem) {
            EXPECT_EQ(order->coastal_AddOn, order->comboItem->coastal_AddOn);
        } else {
            sides.push_back(order->coastal_AddOn);
        }
    }
    std::ranges::sort(sides);
    EXPECT_EQ(sides, (std::vector{0, 1, 1, 2}));

    // The four soups stay although there are 3 customers. The second call has to rebuild the list,
    // as appending would give 8 entries.
    levels().SetDrinksProbability(3, 0, 0);
    levels().SetDrinksProbability(3, 0, 0);
    EXPECT_EQ(levels().drinksList.size(), 4u);
    EXPECT_EQ(planned(&DrinkProablity::isOnlyCrabSoup), 1);
}

// Five premium customers join three written orders. Once they are removed, the rest has to be the
// same orders in whatever sequence, so none was overwritten to make room.
TEST_F(Levels, PremiumCustomersJoinTheNewDialectWithoutLosingAnOrder) {
    levels().useLevel(levelOf(1, {0, 1, 2}));
    const auto authored = levels().configuredItems;
    levels().SetDrinksProbability(8, 5, 4);

    auto queue = levels().configuredItems;
    EXPECT_EQ(std::erase_if(queue, [](const auto& order) { return order->drinkProablityREF->specialDrinkID == 4; }),
              5u);
    EXPECT_TRUE(std::ranges::is_permutation(queue, authored));
}

// Ingredients from the first level stay after the second one is loaded, and shared ones appear
// once. The stations change when currentLevel goes from 4 to 5 with the same orders loaded, so
// they depend on what is unlocked, not on what is ordered.
TEST_F(Levels, MetIngredientsStayAndStationsFollowTheUnlockedDishes) {
    levels().useLevel(levelOf(1, {8, 6, 8}));
    levels().SetRawIds();
    levels().useLevel(levelOf(2, {4, 6}));
    levels().SetRawIds();
    EXPECT_EQ(game().CuisineInfo().rawItemIds, (std::vector{4, 3, 9}));

    game().CuisineInfo().currentLevel = 4;
    EXPECT_EQ(levels().getProcesIdsForLevel(), (std::vector{1}));
    game().CuisineInfo().currentLevel = 5;
    EXPECT_EQ(levels().getProcesIdsForLevel(), (std::vector{4, 1}));
}

// Process 4 occurs twice, so position matters: after 2 the dish waits for the second 4, and
// finishing that leads to 7, not back to 2. Process 9 is not in the chain and changes nothing, and
// 7 ends it.
TEST_F(Levels, ADishFollowsItsChain) {
    auto& dish = engine::sceneRoot().addChild("Dish").add<ckFoodItem>();
    dish.foodItem->processIds = {4, 2, 4, 7};
    EXPECT_EQ(dish.getNextProcessID(), 4);
    for (const auto& [done, next] : {std::pair{2, 4}, {4, 7}, {9, 7}, {7, ckFoodItem::finished}}) {
        dish.ProcessDone(done);
        EXPECT_EQ(dish.nextPID, next) << done;
    }
}

}  // namespace
}  // namespace zestora
