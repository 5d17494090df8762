/*
 * Checks a kitchen's level files against its content and records broken rules in the shared
 * Mistakes. checkLevels builds one LevelWalk, whose run loads the levels by number from 1 up, and
 * checkFile puts each through the pace, offer, order, lesson and news checks. The current level,
 * the ingredients seen, the power-ups offered and the last level with news are kept in the walk,
 * so later levels are judged by what came before and the order of files matters. After the last
 * level come the leftover files and the power-ups that the whole kitchen had to offer.
 */
#include "core/kitchen_scene/level_controller.h"
#include "core/level/level_rules.h"
#include "drive/rules/rules.h"
#include "engine/base/resources.h"

#include <algorithm>
#include <set>

namespace drive::rules {

using namespace zestora;

namespace {

constexpr int shortestLevelSeconds = 60;
constexpr int longestLevelSeconds = 240;
// Time kept free after the last arrival; checkPace adds it to the arrival time before comparing
// with timeForLevel.
constexpr int serviceSeconds = 10;
// Counted from the last level with news: if that was level 4, level 10 must bring something, while
// level 9 may still bring nothing.
constexpr int longestWaitForNews = 6;
constexpr int comboLessonOfNewSouthern = 13;

/// One way to ask for something from the drink slot of the bubble.
struct DrinkFlag {
    // A pointer to member lets checkDrink read any flag of a wish in one loop over the table, so a
    // further flag needs a row here and no new branch.
    bool DrinkProablity::*flag;
    Kind source;
    int dishId = 0;  ///< of a soup or momos
};

using Flags = DrinkProablity;
// The first column is what a level sets, the others what the kitchen needs for it. Flags for the
// same thing with and without food share source and dishId, as they need the same appliance and
// the same unlocked dish. Rows without a dishId are judged by the opening level of drinks instead
// of a dish's own.
constexpr DrinkFlag drinkFlags[] = {{&Flags::isOnlyDrink, Kind::Drink},
                                    {&Flags::isDrinkwithFood, Kind::Drink},
                                    {&Flags::isOnlyCrabSoup, Kind::Soup, 2},
                                    {&Flags::isCrabSoupWithFood, Kind::Soup, 2},
                                    {&Flags::isOnlyPrawnSoup, Kind::Soup, 3},
                                    {&Flags::isPrawnSoupWithFood, Kind::Soup, 3},
                                    {&Flags::isChickenChillyOnly, Kind::Momo, 19},
                                    {&Flags::isChickenChillyWithFood, Kind::Momo, 19},
                                    {&Flags::isChickenSoyaOnly, Kind::Momo, 20},
                                    {&Flags::isChickenSoyaWithFood, Kind::Momo, 20},
                                    {&Flags::isVegChillyOnly, Kind::Momo, 21},
                                    {&Flags::isVegChillyWithFood, Kind::Momo, 21},
                                    {&Flags::isVegSoyaOnly, Kind::Momo, 22},
                                    {&Flags::isVegSoyaWithFood, Kind::Momo, 22},
                                    {&Flags::isOnlySpecialdDrink, Kind::Unknown}};

// The first slot decides whether there is an offer at all: with powerUp at None, whatever powerUp2
// and powerUp3 hold is ignored. checkOffers collects by the same condition, and the two must
// agree.
bool offers(const Level& level, EnumPowerUps powerUp) {
    return level.powerUp != EnumPowerUps::None &&
           (level.powerUp == powerUp || level.powerUp2 == powerUp || level.powerUp3 == powerUp);
}

/// Goes through a kitchen's levels in order, since each relies on what the earlier ones brought.
class LevelWalk {
public:
    // Both are kept as references, so they must outlive the walk.
    LevelWalk(const Content& content, Mistakes& mistakes) : content(content), mistakes(mistakes) {}

    void run();

private:
    using Dishes = std::vector<const ckItem*>;

    void checkFile(int number, const std::string& name, const Findings& file);
    void checkPace(const Findings& file) const;
    void checkOffers(const Findings& file);
    void checkOrders(const Findings& file) const;
    void checkDish(const ckItem& dish, const Findings& found) const;
    void checkDrink(const DrinkProablity& wish, const Findings& found) const;
    void checkSide(int side, const Findings& found) const;
    void checkLesson(const Findings& file) const;
    void checkJoining(const ckComboItem& combo, const Findings& found) const;
    void checkComboLesson(const ckComboItem& combo, const Findings& file) const;
    void checkNews(const Findings& file);

    const ckComboItem* comboAt(int slot) const;
    Dishes dishesAt(int slot) const;
    int sideOf(const LevelData& line) const;
    bool ordersSide(int side) const;
    bool hasLessonOfItsOwn() const;
    bool isFestival() const { return content.is(EnumCusine::SpecialEventCuisine); }
    int customers() const;

    const Content& content;
    Mistakes& mistakes;
    // The level under check, replaced by checkFile for each file. The helpers below read it
    // instead of taking a parameter, so they mean nothing before the first load.
    Level level;
    std::set<int> plates;  ///< the ingredients that order lines have named so far
    // Grows over the whole walk and is read once, at the end of run. It may also hold None from an
    // empty second or third slot, which does no harm because None is never looked up.
    std::set<EnumPowerUps> offered;
    // Starting from 0 makes the opening levels count as a wait too, so level 6 is the latest that
    // may bring the first news.
    int lastNews = 0;
};

// Slots number the dishes first and the combos after them. With 5 dishes, slot 4 gives index -1
// and so null, a plain dish, while slot 5 is the first combo. The signed size matters: unsigned
// arithmetic would wrap instead of going below 0. A slot beyond the last combo makes at() throw.
const ckComboItem* LevelWalk::comboAt(int slot) const {
    const auto index = slot - std::ssize(content.catalogue.foodListObject);
    return index >= 0 ? content.catalogue.comboItemList.at(index).get() : nullptr;
}

// Gives one dish, or both halves of a combo in their order, so that callers can apply the rules of
// dishes to either. The pointers are borrowed from the catalogue and must not outlive it.
LevelWalk::Dishes LevelWalk::dishesAt(int slot) const {
    if (const ckComboItem* combo = comboAt(slot)) {
        return {combo->combo.at(0).get(), combo->combo.at(1).get()};
    }
    return {content.catalogue.foodListObject.at(slot).get()};
}

// A combo brings its side with it, and the line's own isSalad and isRice are then not looked at.
// For a single dish salad wins if both are set.
int LevelWalk::sideOf(const LevelData& line) const {
    if (const ckComboItem* combo = comboAt(line.itemID)) {
        return combo->coastal_AddOn;
    }
    if (line.isSalad) {
        return CoastalSide::Salad;
    }
    return line.isRice ? CoastalSide::Rice : CoastalSide::None;
}

// An order for a side can come from two places: a line that wants a dish and has the side, or, in
// the older format, a count of customers who want the side alone. In the new format those counts
// are ignored. A line that wants no dish does not count, even if its side is set.
bool LevelWalk::ordersSide(int side) const {
    const int counted = side == CoastalSide::Salad ? level.customerWithOnlySalad : level.customerWithOnlyRice;
    return (!level.isNewXML && counted > 0) ||
           std::ranges::any_of(level.currentLevelItemNeeded, [&](const LevelData& line) {
               return line.drinkProablity.wantsDish() && sideOf(line) == side;
           });
}

// These levels already teach something other than a dish, so checkLesson forbids them a dish
// lesson, while checkNews accepts them as news. Kitchens other than Coastal and Northen have none.
bool LevelWalk::hasLessonOfItsOwn() const {
    const int number = level.levelNumber;
    if (content.is(EnumCusine::Coastal)) {
        return number == DataConst::firstSaladLevel || number == DataConst::firstRiceLevel;
    }
    return content.is(EnumCusine::Northen) &&
           (number == content.levelController.tapAndHoldTutorialLevel ||
            number == content.openingLevelOf(Kind::Drink) || number == content.levelController.trashTutorialLevel ||
            number == content.openingLevelOf(Kind::Warming));
}

// In the new format each line is one customer. In the older one lines are not customers, and the
// authored total is the number.
int LevelWalk::customers() const {
    return level.isNewXML ? static_cast<int>(level.currentLevelItemNeeded.size()) : level.totalNumberOfCustomersToServe;
}

void LevelWalk::checkPace(const Findings& file) const {
    const auto& goals = level.coinsRequiredForStars;
    // The goals must rise strictly, so two equal goals are reported as well.
    file.require(goals[0] > 0 && goals[0] < goals[1] && goals[1] < goals[2],
                 "the three star goals must rise from above 0");
    // The comparison has effect in the new format, where the total must equal the number of lines;
    // in the older format customers() is that very total.
    file.require(customers() > 0 && customers() == level.totalNumberOfCustomersToServe,
                 "totalNumberOfCustomersToServe must count its customers");
    file.require(level.waveSpeed > 0, "waveSpeed must be above 0");
    file.require(level.timeForLevel >= shortestLevelSeconds && level.timeForLevel <= longestLevelSeconds,
                 "a level lasts from {} to {} seconds", shortestLevelSeconds, longestLevelSeconds);
    // The first customer comes at once, so the last of n arrives after n - 1 waves. With 12
    // customers and a waveSpeed of 10 that is second 110, and the level must last at least 120
    // seconds.
    file.require(level.timeForLevel >= (customers() - 1) * level.waveSpeed + serviceSeconds,
                 "the last customer must arrive {} seconds before the end", serviceSeconds);
}

void LevelWalk::checkOffers(const Findings& file) {
    if (level.powerUp != EnumPowerUps::None) {
        offered.insert({level.powerUp, level.powerUp2, level.powerUp3});
    }
    const bool givesOne =
        content.is(EnumCusine::Northen) && level.levelNumber == content.levelController.tapAndHoldTutorialLevel;
    file.require(!givesOne || level.powerUp != EnumPowerUps::None, "this level's lesson gives away its powerUp");
    // The order of the two conditions matters: the requirement both reports a missing premium item
    // and keeps the optional from being read when it is empty.
    if (offers(level, EnumPowerUps::Precooked_Meal) &&
        file.require(content.facts.premiumDrink.has_value(), "this kitchen has no premium item to offer")) {
        const UIDrinkData& premium = content.controller.getDrinkDataForID(*content.facts.premiumDrink);
        // customers() is the number of lines here, because the rule holds for the new format
        // alone.
        file.require(!level.isNewXML || premium.MininimAdditon <= customers(),
                     "a premium item's extra customers must not outnumber the lines");
    }
}

void LevelWalk::checkDish(const ckItem& dish, const Findings& found) const {
    // The festival kitchen is exempt from unlocking levels, but not from the plate rule below.
    found.require(isFestival() || dish.unlocksInLevel <= level.levelNumber, "{} unlocks only in level {}",
                  dish.itemName, dish.unlocksInLevel);
    // A dish may build on another one, whose ingredient then needs a plate too; where there is
    // none the second pointer is null and is skipped. checkFile adds the current level's lines to
    // plates first, so a dish may get its plate in the very level that orders it. The dish it
    // builds on is not added along with it and needs a line naming its ingredient.
    for (const ckItem* part : {&dish, content.dishWithId(dish.dependentItemID)}) {
        if (part != nullptr) {
            found.require(plates.contains(part->rawItemId), "no line has yet given {} a plate", part->rawItemName);
        }
    }
}

void LevelWalk::checkDrink(const DrinkProablity& wish, const Findings& found) const {
    int count = 0;
    for (const DrinkFlag& drink : drinkFlags) {
        if (!(wish.*drink.flag)) {
            continue;
        }
        // Counted before the checks that can skip the rest, so a flag the kitchen cannot serve
        // still counts towards the limit of one.
        ++count;
        if (!found.require(content.facts.find(drink.source) != nullptr, "this kitchen does not pour that")) {
            continue;
        }
        // A soup or momos obeys the rules of its own dish, with its unlocking level and plate.
        // Where the id finds no dish, the wish is for a drink and waits for the level that opens
        // drinks.
        if (const ckItem* bowl = content.dishWithId(drink.dishId)) {
            checkDish(*bowl, found);
        } else {
            const int opening = content.openingLevelOf(Kind::Drink);
            found.require(level.levelNumber >= opening, "drinks open only in level {}", opening);
        }
    }
    found.require(count <= 1, "a line has one drink flag at most");
}

// Works in both directions. The first rule forbids the side outside the Coastal kitchen or before
// its level; the second demands it in exactly the level that introduces it, since a lesson without
// an order would have nothing to show. In later Coastal levels the side is optional.
void LevelWalk::checkSide(int side, const Findings& found) const {
    const int first = side == CoastalSide::Salad ? DataConst::firstSaladLevel : DataConst::firstRiceLevel;
    const std::string_view name = side == CoastalSide::Salad ? "salad" : "rice";
    const bool isCoastal = content.is(EnumCusine::Coastal);
    found.require(!ordersSide(side) || (isCoastal && level.levelNumber >= first),
                  "{} is served only in the Coastal kitchen, from level {}", name, first);
    found.require(ordersSide(side) || !isCoastal || level.levelNumber != first, "the {} lesson needs an order with it",
                  name);
}

void LevelWalk::checkOrders(const Findings& file) const {
    int number = 0;
    for (const LevelData& line : level.currentLevelItemNeeded) {
        const Findings found = file.about(fmt::format("line {}", ++number));
        // A combo's halves are checked one by one, so each must be unlocked and have its plate.
        for (const ckItem* dish : dishesAt(line.itemID)) {
            checkDish(*dish, found);
            found.require(!content.isPartner(*dish), "{} is never ordered alone", dish->itemName);
            // Holds in the new format when the line wants a dish. There a bowl comes from the
            // drink flags, so a line that wants no dish may leave a bowl in its slot.
            found.require(!content.isBowl(*dish) || !level.isNewXML || !line.drinkProablity.wantsDish(),
                          "{} is ordered by its flag, not as a dish", dish->itemName);
        }
        if (const ckComboItem* combo = comboAt(line.itemID)) {
            checkJoining(*combo, found);
        }
        checkDrink(line.drinkProablity, found);
    }
    // The older format spreads its drinks over customers instead of lines. The plan gives the
    // wishes to check, and mistakes in them are reported against the file because no line owns
    // them.
    if (!level.isNewXML) {
        for (const DrinkProablity& wish : planDrinks(level, content.kitchen.cuisine, customers())) {
            checkDrink(wish, file);
        }
    }
    checkSide(CoastalSide::Salad, file);
    checkSide(CoastalSide::Rice, file);
}

/// Its halves join in the hand only when one is picked up where combos form, or from a warming slot.
void LevelWalk::checkJoining(const ckComboItem& combo, const Findings& found) const {
    // The last process decides, as that is the appliance the finished half is picked up from. One
    // such half is enough.
    const auto endsWhereCombosForm = [this](const auto& half) {
        return joinsCombos(content.facts.kindOf(half->processIds.back()));
    };
    // An opening level of 0 or less stands for no warming slot. Without the test for above 0, such
    // a kitchen would pass at every level.
    const int warming = content.openingLevelOf(Kind::Warming);
    found.require(std::ranges::any_of(combo.combo, endsWhereCombosForm) ||
                      (warming > 0 && level.levelNumber >= warming),
                  "the halves of {} can be joined only in a warming slot, and there is none yet", combo.comboItemName);
}

void LevelWalk::checkComboLesson(const ckComboItem& combo, const Findings& file) const {
    file.require(std::ranges::none_of(combo.combo, &ckItem::hasAddOn), "a combo with a chutney half has no lesson");
    // Stricter than checkJoining, which accepts either half or a warming slot: for a lesson it
    // must be the second half.
    file.require(joinsCombos(content.facts.kindOf(combo.combo.at(1)->processIds.back())),
                 "a taught combo's second half must end where combos form");
}

void LevelWalk::checkLesson(const Findings& file) const {
    const int slot = level.foodItemUnlocksID;
    const ckComboItem* combo = comboAt(slot);
    // Compared by name as well as by order: the same two dishes swapped round do not pass.
    if (content.kitchen.isNewSouthern() && level.levelNumber == comboLessonOfNewSouthern) {
        file.require(combo != nullptr && combo->combo.at(0)->itemName == "Veg Stir Fry" &&
                         combo->combo.at(1)->itemName == "Chicken Tawa",
                     "this level teaches the combo of Veg Stir Fry and Chicken Tawa");
    }
    const ckFoodItemList& dishes = content.catalogue.foodListObject;
    // Demands agreement both ways. If dish 3 unlocks in level 7, level 7 must name slot 3, and
    // naming slot 3 in level 8 is reported too. Two dishes unlocking in one level cannot both
    // match, so that is reported as well. Partners never count as arriving, so naming one is a
    // mistake. Combo slots lie past the end of this loop and are free, provided no dish unlocks in
    // that level.
    for (int each = 0; each < std::ssize(dishes) && !isFestival(); ++each) {
        const bool arrives = dishes[each]->unlocksInLevel == level.levelNumber && !content.isPartner(*dishes[each]);
        file.require(arrives == (each == slot),
                     "foodItemUnlocksID must be {} in the level that unlocks {}, and only there", each,
                     dishes[each]->itemName);
    }
    if (slot == Level::unlocksNothing) {
        return;
    }
    // A level has room for one lesson, so one with a lesson of its own cannot teach a dish as
    // well.
    file.require(!isFestival() && !hasLessonOfItsOwn(), "this level can teach no dish");
    // Matches the slot itself, so a combo that contains the taught dish does not count as its
    // line.
    file.require(std::ranges::count(level.currentLevelItemNeeded, slot, &LevelData::itemID) > 0,
                 "a lesson's subject needs a line");
    if (combo != nullptr) {
        checkComboLesson(*combo, file);
    }
}

void LevelWalk::checkNews(const Findings& file) {
    const int number = level.levelNumber;
    const bool hasNews = level.foodItemUnlocksID != Level::unlocksNothing || hasLessonOfItsOwn() ||
                         number == content.openingLevelOf(Kind::Drink) ||
                         number == content.openingLevelOf(Kind::Warming);
    // The demand ends after two thirds of the kitchen. With 40 levels it holds up to level 26,
    // since 26 * 3 = 78 is within 80 and 81 is not. Multiplying avoids the rounding of a division.
    const bool mustHaveNews =
        !isFestival() && number * 3 <= content.kitchen.levelCount * 2 && number - lastNews >= longestWaitForNews;
    // A reported gap also restarts the wait. Otherwise every following level without news would
    // repeat the same mistake.
    if (!file.require(hasNews || !mustHaveNews, "something new must come at least every {} levels",
                      longestWaitForNews) ||
        hasNews) {
        lastNews = number;
    }
}

void LevelWalk::checkFile(int number, const std::string& name, const Findings& file) {
    level = XMLTransport::LoadFromResources(name);
    // The same numbering that comboAt splits: dishes and combos together.
    const auto slots = content.catalogue.foodListObject.size() + content.catalogue.comboItemList.size();
    checkLevel(level, content.kitchen.cuisine, static_cast<int>(slots));
    file.require(level.levelNumber == number, "levelNumber must be the file's number");
    // A wrong number is reported once and then replaced, so that the rules below judge the level
    // by its place in the kitchen.
    level.levelNumber = number;
    // Has to come before checkOrders, which reads plates. Both halves of a combo are added.
    for (const LevelData& line : level.currentLevelItemNeeded) {
        for (const ckItem* dish : dishesAt(line.itemID)) {
            plates.insert(dish->rawItemId);
        }
    }
    checkPace(file);
    checkOffers(file);
    checkOrders(file);
    checkLesson(file);
    checkNews(file);
}

void LevelWalk::run() {
    const std::string folder = fmt::format("levels/{}", content.facts.levelFolder);
    const std::vector<std::string> listed = engine::listData(folder, ".xml");
    // Files are crossed off as their numbers come up, so whatever remains has no place in the
    // kitchen. Names are compared without the extension, which is added only for the messages.
    std::set<std::string> files(listed.begin(), listed.end());
    for (int number = 1; number <= content.kitchen.levelCount; ++number) {
        const std::string name = fmt::format("{}/level{}", folder, number);
        const Findings file(mistakes, name + ".xml");
        if (file.require(files.erase(name) == 1, "the file is missing")) {
            file.attempt([&] { checkFile(number, name, file); });
        }
    }
    for (const std::string& stray : files) {
        Findings(mistakes, stray + ".xml").require(false, "the kitchen has {} levels", content.kitchen.levelCount);
    }

    using enum EnumPowerUps;
    // Stays empty for other kitchens, so nothing is demanded of them. Offers may be spread over
    // any levels, which is why this waits for the end of the walk.
    std::vector<EnumPowerUps> expected;
    if (content.is(EnumCusine::Northen)) {
        expected = {Fast_Tamsi, Guranteed_Tip, Cooking_Boost, Precooked_Meal};
    } else if (content.is(EnumCusine::Coastal)) {
        expected = {Head_Start, Double_Tip};
    }
    for (const EnumPowerUps powerUp : expected) {
        Findings(mistakes, folder)
            .require(offered.contains(powerUp), "daily tasks need {} on offer", formats::enumName(powerUp));
    }
}

}  // namespace

void checkLevels(const Content& content, Mistakes& mistakes) {
    LevelWalk(content, mistakes).run();
}

}  // namespace drive::rules
