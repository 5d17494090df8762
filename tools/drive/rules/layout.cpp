/*
 * Compares a kitchen's layout template with its Facts and writes each broken rule into Mistakes.
 * checkLayout is the way in: it makes one Findings for the layout file, narrows it to each
 * appliance in turn, and then runs the checks that concern the whole kitchen. A broken rule does
 * not end the run; a check stops early only where its next step would use what has just been found
 * missing. Nothing here changes the content, and the checks do not depend on each other's results.
 */
#include "actors/chef/player_controller.h"
#include "actors/tables/customer_location.h"
#include "actors/tables/seat.h"
#include "core/kitchen_scene/coastal_addons.h"
#include "core/kitchen_scene/cuisine_kitchens.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/kitchen_scene/section_geometry.h"
#include "drive/rules/rules.h"
#include "engine/space/collider.h"
#include "engine/space/walk_area.h"
#include "kitchen/groups/appliance_group.h"
#include "kitchen/stations/drink.h"
#include "kitchen/stations/drink_station.h"
#include "kitchen/stations/salad_and_rice_station.h"
#include "kitchen/stations/soup.h"
#include "kitchen/stations/station_plus_control.h"

#include <algorithm>

namespace drive::rules {

using namespace zestora;

namespace {

// Holds for the ckSeat objects in the layout and for the controller's customerLocations alike.
constexpr std::size_t seatCount = 3;
// How many stations an appliance has when it is a row and not a single station.
constexpr std::size_t rowLength = 4;
// The art is drawn at 100 px a world unit, and a tap area is at least 90 of those each way, whatever the screen.
constexpr float leastTapUnits = 0.9f;

// Tests each collider in the layout on its own and then against all the others, so the work grows
// with the square of their number.
void checkTargets(const Content& content, const Findings& file) {
    const auto& geometry = content.layout.get<ckSectionGeomatry>();
    const auto& floor = geometry.navMapObj->get<engine::WalkArea>();
    // The chef's offset is added to the place of playerParent, so moving that object moves the
    // start of each path searched below.
    const engine::Vec2 start = geometry.playerParent->position() + PlayerController::startingPlace;
    file.require(floor.contains(start), "the chef's starting place must be walkable");

    const auto colliders = content.layout.findAllInChildren<engine::Collider>();
    for (const auto& collider : colliders) {
        const engine::Object& target = collider->object();
        const Findings found = file.about(target.name);
        const auto stand = target.findChild("pos");
        // The answer guards the use of stand, which may be null. A target with a pos but the wrong
        // tag is reported for the tag and its path is not tried.
        if (found.require(target.tag == "targetCol" && stand, "a target needs the tag targetCol and a child pos")) {
            const engine::Vec2 place = stand->position();
            // The floor is asked first, so no path is searched to a place that is off it.
            found.require(floor.contains(place) && !floor.findPath(start, place).empty(),
                          "the chef cannot walk to its pos");
        }
        const engine::Box box = collider->worldBox();
        // The shorter side decides: a target of 2.0 by 0.8 units fails, although its area is
        // ample.
        found.require(std::min(box.size().x, box.size().y) >= leastTapUnits,
                      "a target is at least {} world units each way", leastTapUnits);
        // Only the middle counts, so targets may overlap at their edges. Objects are compared, not
        // colliders, which lets two colliders of one object cover each other. Both directions of a
        // pair are tested, as a large target can cover a small one's middle but not the reverse.
        for (const auto& other : colliders) {
            found.require(&other->object() == &target || !other->contains(box.centre()), "{} covers its middle",
                          other->object().name);
        }
    }
}

// The id sits in a different field for each sort of group. An ApplianceGroup is preferred over a
// single station's type, and a group with neither is taken for the drink station.
int processIdOf(const engine::Object& group) {
    const auto single = group.find<ckStationPlusControl>();
    if (const auto row = group.find<ApplianceGroup>()) {
        return row->processID;
    }
    return single ? single->type : group.get<ckDrinkStation>().processID;
}

// The rules after the first need the ladder and its group, so a missing ladder is reported once
// and ends the check.
void checkLadder(const Content& content, const Appliance& appliance, const Findings& found) {
    const IUpgradable* ladder = content.ladderOf(appliance.id);
    if (!found.require(ladder != nullptr, "ApplianceMapping must name its group")) {
        return;
    }
    // Looks the group up by id and reads the id back from it, which finds a mapping that leads to
    // another appliance's group.
    found.require(processIdOf(*content.controller.ApplianceforID(appliance.id)) == appliance.id,
                  "its group must carry that process id");
    found.require(appliance.steps == 0 || ladder->upgrades.size() == appliance.steps, "its ladder has {} steps",
                  appliance.steps);
    // Sauces have 0 steps in Facts, so the rule above accepts any length for them, even an empty
    // ladder; this one asks for at least one step.
    found.require(appliance.kind != Kind::Sauce || !ladder->upgrades.empty(), "a sauce station needs a step");

    const auto table =
        configured<std::vector<ApplianceData>>(fmt::format("{}#/applianceData", content.facts.tuningTable));
    // The search runs from the back, so of several entries with the same id the last one counts.
    // An appliance without an entry has nothing to agree with and passes.
    const auto tuned = std::ranges::find(table.rbegin(), table.rend(), appliance.id, &ApplianceData::processID);
    found.require(tuned == table.rend() || tuned->upgrades == ladder->upgrades, "its ladder must be that of data/{}",
                  configFile(content.facts.tuningTable));
}

std::size_t stationCountOf(Kind kind) {
    using enum Kind;
    return kind == Tandoor || kind == Fryer || kind == Tawa || kind == Kadhai || kind == Warming ? rowLength : 1;
}

// A wrong number of stations is reported, and those that do exist are still checked one by one.
void checkStations(const Content& content, const Appliance& appliance, const Findings& found) {
    const auto stations = content.stationsOf(appliance);
    found.require(stations.size() == stationCountOf(appliance.kind), "it needs {} of its kind of station",
                  stationCountOf(appliance.kind));
    for (const auto& station : stations) {
        const auto worker = station->find<ckStationBase>();
        // Exactly once is asked for, so a station listed twice fails as a missing one does.
        // Warming slots are exempt, and so are stations without a ckStationBase.
        found.require(!worker || appliance.kind == Kind::Warming ||
                          std::ranges::count(content.controller.processingStations, worker) == 1,
                      "{} must be in processingStations", station->name);
        found.require(appliance.name.empty() || appliance.name == station->name, "lessons know it as {}",
                      appliance.name);
        // Asks for the child only where the condition applies; for other kinds the rule holds
        // without a look at the child.
        const auto needs = [&](bool applies, std::string_view child) {
            found.require(!applies || station->findChild(child), "{} needs the child {}", station->name, child);
        };
        needs(appliance.kind == Kind::Drink, "Initial");
        needs(appliance.kind == Kind::Sauce, "SauceTutPosition");
        needs(appliance.kind == Kind::Mixing, "item");
        needs(appliance.kind == Kind::Fryer && content.kitchen.isNewSouthern(), "CookerIdli");
    }
}

// Both southern kitchens share one cuisine value, so isNewSouthern has to tell them apart. A
// cuisine without a case, such as SpecialEventCuisine, uses the northern table.
const std::vector<ckProcesses>& processTableOf(const Content& content) {
    const ckLevelController& tables = content.levelController;
    switch (content.kitchen.cuisine) {
    case EnumCusine::Southern:
        return content.kitchen.isNewSouthern() ? tables.southern_2_Process : tables.southernProcess;
    case EnumCusine::Coastal: return tables.coastalProcess;
    case EnumCusine::IndoChiense: return tables.indoChinaProcess;
    default: return tables.northernProcess;
    }
}

// One row with the id and a picture is enough. The message names the kitchen because these tables
// stand in a template that holds several kitchens' rows.
void checkProcessPictures(const Content& content, const Findings& file) {
    for (const Appliance& appliance : content.facts.appliances) {
        const auto showsIt = [&](const ckProcesses& row) { return row.processId == appliance.id && row.processImage; };
        file.require(std::ranges::any_of(processTableOf(content), showsIt), "{} process {} needs a picture",
                     content.kitchen.name, appliance.id);
    }
}

void checkSeats(const Content& content, const Findings& file) {
    const auto seats = content.layout.findAllInChildren<ckSeat>();
    file.require(seats.size() == seatCount && content.controller.customerLocations.size() == seatCount,
                 "a kitchen has {} seats", seatCount);
    int index = 0;
    for (const auto& seat : seats) {
        const Findings found = file.about(fmt::format("seat {}", index + 1));
        const ckCustomerLocation& table = *seat->location;
        found.require(&*table.tableRefPoint == &seat->object(), "a seat and its table name each other");
        // The counter moves on whether or not the rule holds, so one wrong index does not make the
        // following seats fail. Messages count from 1: "seat 1" must have locationIndex 0.
        found.require(table.locationIndex == index++, "locationIndex counts the seats from 0");
        found.require(!table.object().get<engine::Collider>().isEnabled(), "a table takes no taps at first");
    }
}

void checkDrinks(const Content& content, const Findings& file) {
    const std::vector<UIDrinkData>& drinks = content.controller.drinks;
    for (int id = 0; id < content.facts.plainDrinks; ++id) {
        // The size is tested first because the id is then used as an index. With 2 plain drinks,
        // ids 0 and 1 must stand at places 0 and 1.
        file.require(id < std::ssize(drinks) && drinks[id].id == id && drinks[id].icon,
                     "drink {} must stand at that place in drinks, with a picture", id);
    }
    // Unlike the plain drinks, this one is found by its id and may stand anywhere in the list.
    // Kitchens without one skip the rule.
    if (const auto id = content.facts.premiumDrink) {
        const auto isPremium = [id](const UIDrinkData& drink) {
            return drink.id == id && drink.isSpecialDrink && drink.icon && drink.coins > 0 &&
                   drink.PercentOfCustomerIncrease > 0 && drink.MininimAdditon > 0;
        };
        file.require(std::ranges::any_of(drinks, isPremium),
                     "premium drink {} needs isSpecialDrink, a picture, coins, a percentage and a minimum", *id);
    }
}

void checkCoastal(const Content& content, const Findings& file) {
    const auto& coastal = content.layout.get<ckCoastalKitchenController>();
    // The place in the list, the side's number and the object's name must all agree. A list too
    // short for the place makes at() throw.
    const auto checkSide = [&](std::size_t place, int side, std::string_view name) {
        const engine::Object& space = *coastal.specialRawItemSpace.at(place);
        const auto& station = space.get<ckSaladAndRiceStation>();
        file.require(space.name == name && station.stationId == side && space.findChild("Lock"),
                     "special space {} is {}, with stationId {} and a Lock", place, name, side);
        file.about(name).require(station.processID == ckFoodItem::finished, "only processID -1 offers finished dishes");
    };
    checkSide(0, CoastalSide::Salad, "SaladStation");
    checkSide(1, CoastalSide::Rice, "RiceStation");
    file.require(coastal.aquariumAnim.size() == 3, "the aquarium needs a skeleton for each of its three steps");

    const auto& sides = content.layout.get<ckCoastalAdons>();
    for (const auto& dish : content.catalogue.foodListObject) {
        const Findings found = file.about(dish->itemName);
        if (!content.isBowl(*dish)) {
            found.require(sides.getCostalAdonTexture(dish->itemId, CoastalSide::Salad) &&
                              sides.getCostalAdonTexture(dish->itemId, CoastalSide::Rice),
                          "it needs a picture with salad and one with rice");
        } else if (const auto pot = content.controller.ApplianceforID(dish->processIds.back())) {
            // The last process of a soup is its pot. Crab is the only raw item told apart here;
            // any other counts as prawn, so a third soup would need a case of its own.
            const int drink = dish->rawItemId == DataConst::CoastalRaw::Crab ? ckDrink::crabSoup : ckDrink::prawnSoup;
            found.require(pot->get<ckSoup>().drinkID == drink, "its pot must give drink {}", drink);
            found.require(pot->get<ApplianceGroup>().iActiveLvl == dish->unlocksInLevel,
                          "its pot's iActiveLvl must be its unlocksInLevel");
        }
    }
}

// A missing station gives level 0, which fails the rules that ask for level 4 or level 1. Cuisines
// other than these two have no rule here.
void checkOpeningLevels(const Content& content, const Findings& file) {
    constexpr int drinkLessonLevel = 4;
    const int drink = content.openingLevelOf(Kind::Drink);
    const int warming = content.openingLevelOf(Kind::Warming);
    if (content.is(EnumCusine::Northen)) {
        file.require(drink == drinkLessonLevel, "the drink station's iActiveLvl is {}", drinkLessonLevel);
        file.require(warming > content.levelController.trashTutorialLevel, "the warming lesson follows the dustbin's");
    } else if (content.is(EnumCusine::SpecialEventCuisine)) {
        file.require(drink == 1 && warming == 1, "drinks and warming open at level 1");
    }
}

}  // namespace

// Chutney is left out of the ladder check but not of the station check. Process pictures get a
// Findings of their own, since a mistake there belongs to another file.
void checkLayout(const Content& content, Mistakes& mistakes) {
    const Findings file(mistakes, content.facts.layoutFile());
    checkTargets(content, file);
    for (const Appliance& appliance : content.facts.appliances) {
        const Findings found = file.about(fmt::format("appliance {}", appliance.id));
        if (appliance.kind != Kind::Chutney) {
            checkLadder(content, appliance, found);
        }
        checkStations(content, appliance, found);
    }
    // The subtraction is unsigned, so rawsWithoutPlate must list only items that are in raws too.
    // Coastal has 8 raws, 2 of them without a plate, and needs 6 plates; more than that is
    // accepted.
    const std::size_t plates = content.facts.raws.size() - content.facts.rawsWithoutPlate.size();
    file.require(content.controller.platesForRowItem.size() >= plates, "its ingredients need {} plates", plates);
    checkSeats(content, file);
    checkDrinks(content, file);
    checkOpeningLevels(content, file);
    checkProcessPictures(content, {mistakes, "templates/game/level_controller.json"});
    if (content.is(EnumCusine::Coastal)) {
        checkCoastal(content, file);
    }
}

}  // namespace drive::rules
