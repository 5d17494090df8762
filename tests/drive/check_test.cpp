/*
 * Breaks the shipped game data in one place at a time and checks that the data checker reports it.
 * Each row of the table names a file, a regular expression, its replacement and the words expected
 * in the finding. The test copies the shipped data to a folder of its own, applies the row's
 * changes there and runs the check for the row's scope. A finding has to name the blamed file and
 * the broken rule together, so a row also fixes where the author of the data is sent to look.
 */
#include "drive/check.h"
#include "engine/base/resources.h"
#include "formats/files.h"
#include "support/own_data_test.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <regex>

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

/// The first match of `pattern` in a shipped file is replaced.
struct Mistake {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    std::string name;
    std::string_view scope;  ///< a kitchen, "loading" or "game"
    std::string file;
    // An ECMAScript expression in which a dot does not match a line break, so a trailing .* stops
    // at the end of its line.
    std::string pattern;
    // A format string for the replacement: $1 is the first group and $& the whole match. A digit
    // after a group needs the two-digit form: $019 is group 1 followed by a 9, where $19 would ask
    // for group 19.
    std::string replacement;
    // Part of the expected message, compared as plain text and not as an expression.
    std::string rule;
    // The changed file unless a row says otherwise. A fault in a shared layout or station is
    // reported against the kitchen that uses it, so those rows name the kitchen. It reads file and
    // must therefore stay declared after it.
    std::string blamed = file;
    /// Another change that the mistake needs, as file, pattern and replacement.
    std::vector<std::array<std::string, 3>> alsoChanged = {};
};

void PrintTo(const Mistake& mistake, std::ostream* out) {
    *out << mistake.name;
}

// These names stand before the table because objects in one source file are initialized in order,
// and the table copies them.
const std::string northernMenu = "catalogues/north.json";
const std::string southernMenu = "catalogues/south.json";
const std::string room = "templates/kitchens/room.json";
const std::string northernLayout = "templates/kitchens/northern_layout.json";

// The number may carry a suffix: "2_1" and "_Holi" give the files of the new southern and the
// festival kitchen.
std::string kitchen(std::string_view number) {
    return fmt::format("templates/Geomatry/Section_Geomatry_Cusine{}.json", number);
}

// Overwrites the content of the first such element in a level. The lazy .*? stops at the nearest
// closing tag, so later elements of the same name keep their values: with "int" and 99999, the
// first goal rises above those that follow.
Mistake inLevel(std::string name, std::string_view scope, std::string_view level, std::string_view element,
                std::string_view value, std::string rule) {
    return {std::move(name),
            scope,
            fmt::format("levels/{}.xml", level),
            fmt::format("<{0}>.*?</{0}>", element),
            fmt::format("<{0}>{1}</{0}>", element, value),
            std::move(rule)};
}

// Puts one more order in front of the level's first and leaves the existing orders as they are.
// The fault is then the added line alone, for example a dish that the level comes too early for.
Mistake withLine(std::string name, std::string_view scope, std::string_view level, std::string_view line,
                 std::string rule) {
    return {std::move(name),
            scope,
            fmt::format("levels/{}.xml", level),
            "<LevelData>",
            fmt::format("<LevelData>{}</LevelData><LevelData>", line),
            std::move(rule)};
}

// An order for slot 0 with one drink flag raised, to be used as the line of withLine.
std::string flagged(std::string_view flag) {
    return fmt::format("<itemID>0</itemID><drinkProablity><{0}>true</{0}></drinkProablity>", flag);
}

// The rows are grouped by what they break: templates, the game scene, catalogues, kitchen layouts,
// lessons, market and decor, and levels. Each pattern has to match the shipped text and picks its
// first occurrence, so it must be specific enough to hit the intended place. Most replacements
// stay valid JSON or XML, so that the rule is what fails and not the parser. Some sit right at a
// limit: 700 stars are asked for where 648 can be earned, and a touch target shrinks from 1.15 to
// 1.1.
const Mistake mistakes[] = {
    {"TemplateOfAField", "loading", "templates/food/glass.json", "ckDrink", "ckDrank", "ckDrank"},
    {"TemplateOfTheCode", "loading", "templates/market/Market_Coastal_Animation.json", "market/picture", "market/gone",
     "missing"},

    {"MissingEffect", "game", "templates/game/effects.json", R"(\{"vfxTemplate": "./diamond".*)", "", "diamond"},
    {"TickThatReturns", "game", "templates/game/effects.json", R"("ckEffect": \{\})",
     R"("ckEffect": {"useStaticTime": true})", "useStaticTime must be false"},
    {"BoostOfZero", "game", "templates/game/customers.json", R"(1\.3)", "0", "factor above 1"},
    {"UnknownDrinker", "game", "templates/game/customers.json", R"(Drink": \[)", "$&19, ", "must list characters"},
    {"FewDrinkers", "game", "templates/game/customers.json", R"(("iCustomerindexsCoastalDrink": )\[.*?\])",
     "$1[0, 2, 3, 5, 6, 11, 12, 12]", "at least 8 characters"},
    {"UnreachableCuisine", "game", "templates/game/level_controller.json", "450", "700", "give only 648 stars"},
    {"MissingStory", "game", "templates/screens/progressive_story.json", "north_arrival", "gone", "names no template"},

    {"UnknownPicture", "north", northernMenu, "food/north/", "food/nowhere/", "nowhere"},
    {"CookedTwice", "north", northernMenu, R"(\[4, 3\])", "[1, 3]", "cooked at exactly one station"},
    {"ChopperLast", "north", northernMenu, R"(\[4, 3\])", "[3, 4]", "chopper comes first"},
    {"UnchoppedPotato", "north", northernMenu, R"(\[4, 3\])", "[2, 3]", "starts at the chopper"},
    {"SpicedAfterCooking", "north", northernMenu, R"(\[4, 2, 3\])", "[4, 3, 2]", "spicing comes before"},
    {"HiddenSibling", "north", northernMenu, R"(\[4, 3\])", "[4, 1]", "never first in the hand"},
    {"RenamedLessonDish", "north", northernMenu, "Paneer Tikka", "Tikka", "name \"Paneer Tikka\""},
    {"NobodyOrdersIt", "north", northernMenu, R"(("iCustomersIds": )\[.*?\])", "$1[]", "must list characters"},
    {"FewWhoOrderIt", "north", northernMenu, R"(("iCustomersIds": )\[.*?\])", "$1[0, 1, 2, 3, 4, 5, 6, 6]",
     "at least 8 characters"},
    {"ForgottenChutney", "south", southernMenu, R"("hasAddOn": true)", R"("hasAddOn": false)", "ends with chutney"},
    {"PartnerOfAnotherPan", "south", southernMenu, R"("dependentItemID": 13)", R"("dependentItemID": 14)", "same pan"},
    {"SwappedMomos", "indochina", "catalogues/indochina.json", R"(\[8, 10\])", "[7, 10]", "id 19"},

    {"StandInAnIsland", "north", northernLayout, R"(\[0, 0\.95, 0\])", "[0, 0, 0]", "cannot walk", kitchen("1")},
    {"ChefInAWall", "north", room, R"(-6\.194)", "-16", "starting place", kitchen("1")},
    {"TinyTarget", "north", "templates/stations/pot.json", R"(\[1\.22, 1\.15\])", "[1.22, 1.1]", "0.9 world units",
     kitchen("1")},
    {"UnlistedStation", "south", kitchen("2"), R"("SpiceMixer", "IdliSteamer")", R"("SpiceMixer")",
     "processingStations"},
    {"AnothersLadder", "south", kitchen("2"), "applianceData/0", "applianceData/3", "ladder must be that of"},
    {"NoIdliCooker", "south2", kitchen("2_1"), "idli_fryer", "fryer", "CookerIdli"},
    {"LateFestivalDrinks", "festival", kitchen("_Holi"), R"("drinkLevel": 1)", R"("drinkLevel": 4)", "open at level 1"},
    {"SoupPotOnAnotherLevel", "coastal", kitchen("3"), R"("iActiveLvl": 16)", R"("iActiveLvl": 17)", "unlocksInLevel"},
    {"NoProcessPicture", "south", "templates/game/level_controller.json", "stations/counter/chutney", "", "process 9"},

    {"LessonWithoutItsPot", "north", northernLayout, R"(, "alternateObject": "ChoppedPot1")", "", "first pot",
     kitchen("1")},
    {"LessonAtALockedCooker", "south", kitchen("2"), "LeftCooker1", "LeftCooker2", "its first station"},
    {"LessonAtTheWrongTable", "indochina", kitchen("4"), R"("stationID": 13)", R"("stationID": 11)", "with id 13"},
    {"SwappedMarkers", "coastal", kitchen("3"), "CrabSoup/refObj", "PrawnSoup/refObj", "lies over appliance 4"},

    {"CardBeforeItsStation", "north", "market/north.json", R"("iActiveLvl": 10)", R"("iActiveLvl": 9)",
     "kitchen's, 10"},
    {"CardAtAnotherPrice", "north", "market/north.json", R"("icost": 100)", R"("icost": 99)", "prices of"},
    {"FalsePromise", "north", "market/north.json", "SpeedUpCooking", "BurnTime", "step 2 promises"},
    {"DecorOutOfOrder", "coastal", "kitchens/coastal/decor.json", "Aquarium", "Plants", "in that order"},
    {"RecommendedWithoutCard", "north", "config/RecommendData.json", R"("ID": 1,)", R"("ID": 5,)", "with a card"},
    {"RecommendationsCut", "north", "config/RecommendData.json", R"(("NorthRecommendList": \[)\s*\{[^\n]*\},)", "$01",
     "71 entries, from level 2 to level 57"},
    {"RecommendationsUnsorted", "coastal", "config/RecommendData.json",
     R"(("CoastalRecommendList": \[\s*\{"iLevelNum": )2)", "$019", "rise by iLevelNum"},
    {"ChairsLater", "north", "kitchens/north/decor.json", R"("levelAvailableOn": 17)", R"("levelAvailableOn": 18)",
     "the Chair card opens in level 17"},
    {"CheaperCuisine", "game", "templates/game/level_controller.json", R"(\[0, 80, 200, 450\])", "[0, 80, 150, 450]",
     "iCusineUnlockLevels must be 200"},
    {"UnjoinableCombo",
     "indochina",
     "catalogues/indochina.json",
     R"("combo": \[3, 4\])",
     R"("combo": [3, 5])",
     "Tangra Classic can be joined only in a warming slot",
     "levels/IndoChina/level41.xml",
     {{kitchen("4"), R"("iActiveLvl": 15)", R"("iActiveLvl": 60)"}}},

    inLevel("WrongNumber", "north", "North/level7", "levelNumber", "8", "file's number"),
    inLevel("FallingGoals", "north", "North/level7", "int", "99999", "must rise"),
    inLevel("NoTimeForTheLast", "north", "North/level7", "waveSpeed", "100", "last customer"),
    inLevel("NoGift", "north", "North/level3", "powerUp", "None", "gives away"),
    inLevel("NoLesson", "north", "North/level5", "foodItemUnlocksID", "-1", "unlocks Aloo Tikka"),
    inLevel("UnknownSlot", "north", "North/level7", "itemID", "99", "kitchen lacks"),
    inLevel("FestivalPremium", "festival", "SpecialEvent/level1", "powerUp", "Precooked_Meal", "no premium item"),
    withLine("DishTooEarly", "north", "North/level1", "<itemID>0</itemID>", "Samosa unlocks only"),
    withLine("DrinkTooEarly", "south", "South/level1", flagged("isDrinkwithFood"), "drinks open only"),
    withLine("ForeignDrink", "south", "South/level9", flagged("isOnlyCrabSoup"), "does not pour"),
    withLine("SoupWithoutAPlate", "coastal", "Coastal/level1", flagged("isOnlyCrabSoup"), "a plate"),
    withLine("SoupAsADish", "coastal", "Coastal/level20", "<itemID>1</itemID>", "by its flag"),
    withLine("PartnerAlone", "south", "South/level50", "<itemID>12</itemID>", "never ordered alone"),
    withLine("RiceTooEarly", "coastal", "Coastal/level8", "<itemID>0</itemID><isRice>true</isRice>", "from level 9"),
};

class Check : public support::OwnDataTest, public testing::WithParamInterface<Mistake> {
protected:
    // Runs the one check that covers the row's scope. Whatever is not "loading" or "game" is
    // looked up as a kitchen's name, such as "south2" or "festival".
    static std::vector<std::string> findings() {
        const std::string_view scope = GetParam().scope;
        if (scope == "loading") {
            return drive::checkLoading();
        }
        return scope == "game" ? drive::checkGameScene() : drive::checkKitchen(drive::kitchenNamed(scope));
    }
};

TEST_P(Check, NamesTheFileAndTheRule) {
    const Mistake& mistake = GetParam();
    const std::string shipped = engine::findContentFolder() + "/data/";
    // The whole tree is copied, so that the checker finds every other file intact and the shipped
    // data stays untouched.
    std::filesystem::copy(shipped, engine::dataPath(""), std::filesystem::copy_options::recursive);
    // The main change and the additional ones go through the same loop, the main one first.
    std::vector<std::array<std::string, 3>> changes{{mistake.file, mistake.pattern, mistake.replacement}};
    changes.insert(changes.end(), mistake.alsoChanged.begin(), mistake.alsoChanged.end());
    for (const auto& [file, expression, replacement] : changes) {
        // The text comes from the shipped file and not from the copy, so two changes to one file
        // would not add up: the later would overwrite the earlier. Each change of a row therefore
        // needs a file of its own.
        const std::string text = formats::readFile(shipped + file).value();
        const std::regex pattern(expression);
        // Without a match nothing would be broken, and the missing finding would look like a fault
        // of the checker. This stops with the real reason, that the data has moved on and the row
        // must follow.
        ASSERT_TRUE(std::regex_search(text, pattern)) << "the shipped file " << file << " has changed";
        // Replaces just the first match; the other places that fit the pattern keep the shipped
        // values.
        writeData(file, std::regex_replace(text, pattern, replacement, std::regex_constants::format_first_only));
    }

    // File and rule must occur in the same finding. Further findings are accepted, since one
    // mistake can break several rules.
    EXPECT_THAT(findings(), Contains(AllOf(HasSubstr(mistake.blamed), HasSubstr(mistake.rule))));
}

// The test names come from the rows, so a failure shows which mistake went unnoticed.
INSTANTIATE_TEST_SUITE_P(Data, Check, testing::ValuesIn(mistakes), [](const auto& row) { return row.param.name; });

}  // namespace
