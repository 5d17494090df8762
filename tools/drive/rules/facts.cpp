/*
 * Supplies, for six kitchens, the expectations that the rules hold the data files to. One builder
 * for each kitchen fills a Facts record by field name, leaving out what keeps its default. On its
 * first call factsOf puts the six into one map, and it hands out references from that map
 * afterwards. The predicates on Kind sort appliances into groups that overlap in places, and the
 * lookups in Facts turn a process id or a Kind into an entry of the appliance list.
 */
#include "drive/rules/facts.h"

#include <algorithm>
#include <map>

namespace drive::rules {

using enum Kind;

namespace {

constexpr bool noCard = false;

// A kind outside the list gives false, so a new Kind belongs to no group until it is added to a
// list below.
bool isAmong(Kind kind, std::initializer_list<Kind> kinds) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

// Three kitchens share this list and differ only in the kind of process 1. It follows the order of
// the market's cards, not of the ids, and nothing has id 5, so kindOf(5) answers Unknown.
std::vector<Appliance> northernAppliances(Kind firstCooker) {
    return {{1, firstCooker, 10}, {3, Fryer, 10}, {4, Chopper, 7}, {2, SpiceMixer, 7}, {7, Warming, 4}, {6, Drink, 10}};
}

// A chain holds process ids in the order in which a dish passes them: raw 9 with {4, 1} goes to
// the Chopper and then to the Tandoor.
Facts north() {
    return {.layout = "1",
            .levelFolder = "North",
            .tuningTable = "ApplianceRemoteNorth",
            .rawPrices = "NorthRawItem#/rawItems",
            .cardPrices = "CuisineAppliances#/ApplianceNorthern",
            .decorPrices = "NorthDecoreItem#/decorUpgrades",
            .recommendations = "RecommendData#/NorthRecommendList",
            .recommendationCount = 71,
            .recommendedLevels = {2, 57},
            .decorOpening = {9, 17, 24, 25},
            .appliances = northernAppliances(Tandoor),
            .raws = {8, 9, 7, 3, 2, 4},
            .premiumDrink = 4,
            .dishes = {{.slot = 6, .name = "Paneer Tikka", .raw = 3, .chain = {1}, .lessonLevel = 1},
                       {.slot = 8, .raw = 4, .chain = {1}, .lessonLevel = 2},
                       {.slot = 4, .raw = 9, .chain = {4, 1}, .lessonLevel = 5}}};
}

Facts south() {
    return {.layout = "2",
            .levelFolder = "South",
            .tuningTable = "ApplianceRemoteSouth",
            .rawPrices = "SouthRawItem#/rawItems",
            .cardPrices = "CuisineAppliances#/ApplianceSouthern",
            .decorPrices = "SouthDecoreItem#/decorUpgrades",
            .recommendations = "RecommendData#/SouthRecommendList",
            .recommendationCount = 74,
            .recommendedLevels = {2, 57},
            .decorOpening = {5, 15, 20, 30},
            .appliances = {{1, Tawa, 10},
                           {2, Kadhai, 10},
                           {3, SpiceMixer, 7},
                           {4, Warming, 4},
                           {5, Drink, 10},
                           {6, Idli, 4},
                           {7, Dosa, 4},
                           {8, Appam, 4},
                           {9, Chutney, 0, noCard}},
            .raws = {2, 3, 4, 5, 6, 7},
            .premiumDrink = 3};
}

// The appliances are the north's with a Tawa first, so the dish called Idli goes through process
// 3, which is a Fryer here. That is why checkStations asks this kitchen's Fryer for a CookerIdli
// child.
Facts newSouth() {
    return {.layout = "2_1",
            .levelFolder = "South_2",
            .tuningTable = "ApplianceRemoteSouthNew",
            .rawPrices = "NewSouthCusineData#/southRawItemNewRemote/rawItems",
            .cardPrices = "NewSouthCusineData#/applianceSouthernNewRemote",
            .decorPrices = "NewSouthCusineData#/southDecoreNewRemote",
            .recommendations = "RecommendData#/South2RecommendList",
            .recommendationCount = 71,
            .recommendedLevels = {2, 57},
            .decorOpening = {9, 17, 24, 25},
            .appliances = northernAppliances(Tawa),
            .raws = {8, 9, 7, 3, 2, 4},
            .premiumDrink = 3,
            .dishes = {{.name = "Dosa", .raw = 3, .chain = {1}, .lessonLevel = 1},
                       {.name = "Veg Stir Fry", .raw = 4, .chain = {1}, .lessonLevel = 2},
                       {.name = "Idli", .raw = 3, .chain = {3}, .lessonLevel = 3},
                       {.name = "Lemon Rice", .raw = 9, .chain = {4, 1}, .lessonLevel = 5},
                       {.name = "Chicken Tawa", .raw = 7, .chain = {1}}}};
}

// Kinds repeat here: find(Soup) gives appliance 4 and find(Dipping) gives 6, while 5 and 7 are
// reached by id or by walking the list. No entry is a Drink, so find(Drink) is null.
Facts coastal() {
    return {.layout = "3",
            .levelFolder = "Coastal",
            .tuningTable = "ApplianceRemoteCostal",
            .rawPrices = "CoastalRawItem#/rawItems",
            .cardPrices = "CuisineAppliances#/ApplianceCoastal",
            .decorPrices = "CoastalDecoreItem#/decorUpgrades",
            .recommendations = "RecommendData#/CoastalRecommendList",
            .recommendationCount = 73,
            .recommendedLevels = {2, 85},
            .decorOpening = {18, 13, 29, 61},
            .appliances = {{1, Tawa, 10},
                           {2, Kadhai, 10},
                           {3, SpiceMixer, 7},
                           {4, Soup, 4},
                           {5, Soup, 4},
                           {6, Dipping, 7, true, "RedSauceStation"},
                           {7, Dipping, 7, noCard, "BlackSauceStation"},
                           {8, Warming, 4}},
            .raws = {5, 6, 7, 2, 3, 4, 8, 9},
            .rawsWithoutPlate = {8, 9},
            .plainDrinks = 2,
            .premiumDrink = 8,
            .feature = "Aquarium",
            .dishes = {{.id = 2, .raw = 2, .chain = {4}}, {.id = 3, .raw = 3, .chain = {5}}}};
}

// The four dishes pair both Momo appliances with both sauces: 19 is 8 then 10, 22 is 7 then 9. The
// first table cannot keep the default id 11, because 11 is the Warming appliance here and lesson
// entries are matched by id.
Facts indoChina() {
    return {.layout = "4",
            .levelFolder = "IndoChina",
            .tuningTable = "ApplianceRemoteChinese",
            .rawPrices = "IndoChinaRawItem#/rawItems",
            .cardPrices = "CuisineAppliances#/ApplianceIndoChina",
            .decorPrices = "IndoChinaDecoreItem#/decorUpgrades",
            .recommendations = "RecommendData#/IndoChinaRecommendList",
            .recommendationCount = 67,
            .recommendedLevels = {1, 51},
            .decorOpening = {16, 11, 26, 40},
            .appliances = {{1, Tawa, 10},
                           {2, Kadhai, 10},
                           {3, RiceCooker, 7},
                           {4, RiceCooker, 7},
                           {8, Momo, 4},
                           {7, Momo, 4},
                           {11, Warming, 4},
                           {5, Mixing, 0, noCard},
                           {6, Mixing, 0, noCard},
                           {9, Sauce, 0, noCard, "SoyaSauceStation"},
                           {10, Sauce, 0, noCard, "ChillySauceStation"}},
            .raws = {2, 3, 4, 5, 6, 7},
            .rawsWithoutPlate = {6, 7},
            .plainDrinks = 4,
            .premiumDrink = 9,
            .feature = "Lamp",
            .tableId = 13,
            .dishes = {{.id = 19, .chain = {8, 10}},
                       {.id = 20, .chain = {8, 9}},
                       {.id = 21, .chain = {7, 10}},
                       {.id = 22, .chain = {7, 9}}}};
}

// The raws come from north(), so a change there reaches this kitchen too. Without a premiumDrink,
// checkDrinks asks only for plain drink 0.
Facts festival() {
    return {.layout = "_Holi",
            .levelFolder = "SpecialEvent",
            .tuningTable = "ApplianceRemoteNorth",
            .appliances = northernAppliances(Tandoor),
            .raws = north().raws};
}

}  // namespace

bool cooks(Kind kind) {
    return isAmong(kind, {Tandoor, Fryer, Tawa, Kadhai, Idli, Soup, Momo});
}

bool isPan(Kind kind) {
    return isAmong(kind, {Dosa, Appam});
}

bool fillsPots(Kind kind) {
    return isAmong(kind, {Chopper, SpiceMixer, Dipping, RiceCooker});
}

bool joinsCombos(Kind kind) {
    return isAmong(kind, {Tandoor, Fryer, Tawa, Kadhai, Idli, Dosa, Appam, Dipping, Sauce});
}

// Layout "2_1" gives Geomatry/Section_Geomatry_Cusine2_1. The spelling is part of the name that is
// looked up, so it has to match the template's.
std::string Facts::layoutTemplate() const {
    return std::string("Geomatry/Section_Geomatry_Cusine").append(layout);
}

// Leaves out data/, which Findings puts in front of the path it is given.
std::string Facts::layoutFile() const {
    return "templates/" + layoutTemplate() + ".json";
}

Kind Facts::kindOf(int processId) const {
    const auto appliance = std::ranges::find(appliances, processId, &Appliance::id);
    return appliance == appliances.end() ? Unknown : appliance->kind;
}

// The pointer leads into the appliances vector, so it lasts only as long as this Facts and its
// list stay unchanged.
const Appliance* Facts::find(Kind kind) const {
    const auto appliance = std::ranges::find(appliances, kind, &Appliance::kind);
    return appliance == appliances.end() ? nullptr : &*appliance;
}

// The map is built once and never changed, so references into it stay valid while the program
// runs. A kitchen whose name is not a key makes at() throw std::out_of_range.
const Facts& factsOf(const Kitchen& kitchen) {
    static const std::map<std::string_view, Facts> all{{"north", north()},         {"south", south()},
                                                       {"south2", newSouth()},     {"coastal", coastal()},
                                                       {"indochina", indoChina()}, {"festival", festival()}};
    return all.at(kitchen.name);
}

}  // namespace drive::rules
