/*
 * Checks that what lessons point at in a kitchen leads to the right objects. The list
 * stationsColliders is read in two ways, by stationID for the appliances and by fixed position for
 * the table, the dustbin and the like, so reordering it can break one while the other still holds.
 * checkLessonTargets runs both checks, then asks for distinct station names, and last compares the
 * pick-up markers of the two kitchens that have them. Mistakes are collected against the layout
 * file.
 */
#include "actors/tables/customer_location.h"
#include "core/kitchen_scene/cuisine_kitchens.h"
#include "drive/rules/rules.h"
#include "engine/space/collider.h"
#include "kitchen/pots/container_base.h"
#include "kitchen/stations/dustbin.h"
#include "kitchen/stations/power_up_table_station.h"

#include <algorithm>
#include <set>

namespace drive::rules {

using namespace zestora;

namespace {

using Entry = ckKitchenControllerBase::StationsColliders;
using LessonTarget = ckKitchenControllerBase::LessonTarget;

// Accepts an empty reference and answers false for it. Sibling index 0 makes it the first child of
// its parent, so a later pot in the same row fails.
bool isFirstPot(const engine::Ref<engine::Object>& object) {
    return object && object->find<ckContainerBase>() && object->siblingIndex() == 0;
}

/// Every entry that matches a station of a chain becomes a step of the lesson.
void checkEntryOf(const Content& content, const Appliance& appliance, const Findings& found) {
    const std::vector<Entry>& entries = content.controller.stationsColliders;
    // Counting first also guards the search below, whose result is used without a test for the
    // end.
    if (!found.require(std::ranges::count(entries, appliance.id, &Entry::stationID) == 1,
                       "stationsColliders needs exactly one entry for it")) {
        return;
    }
    const Entry& entry = *std::ranges::find(entries, appliance.id, &Entry::stationID);
    const auto stations = content.stationsOf(appliance);
    // The stations come in the order in which they open, so the first is the one a lesson can use
    // earliest. An appliance without stations passes here; checkStations reports their number.
    found.require(stations.empty() || entry.obj == stations.front(), "lessons must point at its first station");
    found.require(fillsPots(appliance.kind) ? isFirstPot(entry.alternateObject) : !entry.alternateObject,
                  "alternateObject is the first pot where there are pots, and empty elsewhere");
}

void checkFixedPlaces(const Content& content, const Findings& file) {
    const std::vector<Entry>& entries = content.controller.stationsColliders;
    // The entries below are read by index without another test. This one covers them only while
    // PowerUpTable is the highest of the positions used.
    if (!file.require(entries.size() > LessonTarget::PowerUpTable, "stationsColliders is too short")) {
        return;
    }
    const auto place = [&file](std::size_t position, bool holds, std::string_view what) {
        file.require(holds, "position {} of stationsColliders is {}", position, what);
    };
    // An id that belongs to an appliance or to the first table would make this entry match a chain
    // or the table as well. In indochina both 11, the Warming appliance, and 13, the table, are
    // refused.
    const auto isNoProcess = [&content](const Entry& entry) {
        return content.facts.kindOf(entry.stationID) == Kind::Unknown && entry.stationID != content.facts.tableId;
    };
    const Entry& table = entries[LessonTarget::FirstTable];
    const auto location = table.obj->find<ckCustomerLocation>();
    place(LessonTarget::FirstTable,
          location && location->locationIndex == 0 && table.stationID == content.facts.tableId,
          fmt::format("the first table, with id {}", content.facts.tableId));
    const Entry& bin = entries[LessonTarget::Dustbin];
    place(LessonTarget::Dustbin, bin.obj->find<ckDustbin>() && isNoProcess(bin), "the dustbin, with an id of its own");
    const Entry& premium = entries[LessonTarget::PowerUpTable];
    place(LessonTarget::PowerUpTable, premium.obj->find<ckPowerUpTableStation>() && isNoProcess(premium),
          "the power-up table, with an id of its own");

    // Compares only the id; that the entry with this id points at the right station is left to
    // checkEntryOf.
    const auto station = [&](std::size_t position, int id, std::string_view what) {
        place(position, entries[position].stationID == id, what);
    };
    if (content.is(EnumCusine::Northen)) {
        station(LessonTarget::FirstTandoor, DataConst::enNorthenAppliance::Tandoor, "the first tandoor");
    } else if (content.is(EnumCusine::Coastal)) {
        station(LessonTarget::CrabSoup, DataConst::enCoastalAppliance::CrabSoup, "the crab soup");
        station(LessonTarget::PrawnSoup, DataConst::enCoastalAppliance::PrawnSoup, "the prawn soup");
    }
}

/// Where a lesson points for picking up a soup or momos.
void checkMarkers(const Content& content, const ckKitchenControllerBase::Objects& markers, std::string_view name,
                  const std::array<int, 2>& applianceIds, const Findings& file) {
    for (std::size_t index = 0; index < applianceIds.size(); ++index) {
        const auto station = content.controller.ApplianceforID(applianceIds[index]);
        // Marker and appliance are paired by index, so their order matters. The size is tested
        // before the marker is read, which turns a list that is too short into a mistake.
        file.require(station && index < markers.size() && markers[index]->name == name &&
                         station->get<engine::Collider>().contains(markers[index]->position()),
                     "marker {} is named {} and lies over appliance {}", index, name, applianceIds[index]);
    }
}

void checkNames(const Content& content, const Findings& file) {
    std::set<std::string> names;
    for (const Appliance& appliance : content.facts.appliances) {
        for (const auto& station : content.stationsOf(appliance)) {
            // The set spans all the appliances, so the stations of one row need different names
            // too. Three stations with one name give two mistakes, as the first insertion
            // succeeds.
            file.require(names.insert(station->name).second, "lessons tell stations by name, and two are called {}",
                         station->name);
        }
    }
}

}  // namespace

// Warming slots need no entry in stationsColliders and are skipped there, but their names still
// have to differ from the others.
void checkLessonTargets(const Content& content, Mistakes& mistakes) {
    const Findings file(mistakes, content.facts.layoutFile());
    for (const Appliance& appliance : content.facts.appliances) {
        if (appliance.kind != Kind::Warming) {
            checkEntryOf(content, appliance, file.about(fmt::format("appliance {}", appliance.id)));
        }
    }
    checkFixedPlaces(content, file);
    checkNames(content, file);
    // The controller found in the layout decides which markers apply; a kitchen with neither of
    // the two has none to check.
    if (const auto coastal = content.layout.find<ckCoastalKitchenController>()) {
        using Id = DataConst::enCoastalAppliance;
        checkMarkers(content, coastal->soupObjectReference, "refObj", {Id::CrabSoup, Id::PrawnSoup}, file);
    } else if (const auto indoChinese = content.layout.find<ckIndoChinakitchenController>()) {
        using Id = DataConst::enIndoChinaAppliance;
        checkMarkers(content, indoChinese->momoObjectReference, "momoRef", {Id::ChikenMomo, Id::VegMomo}, file);
    }
}

}  // namespace drive::rules
