/*
 * Loads a kitchen's menu, layout and shared controllers, and answers the questions that the rules
 * ask about them. The templates are instantiated on a Shelf, an inactive object under the scene
 * root, and disappear with it. Lookups by id or kind report a missing thing as null, 0 or an empty
 * list, which lets a rule turn it into a message. The two functions at the end split a source of
 * the form "name#/path" into a config file and a place inside it.
 */
#include "drive/rules/content.h"

#include "actors/customers/customer_generator.h"
#include "core/kitchen_scene/level_controller.h"
#include "engine/base/resources.h"
#include "kitchen/groups/upgradable.h"
#include "kitchen/processors/auto.h"
#include "kitchen/processors/chopper.h"
#include "kitchen/processors/dipping.h"
#include "kitchen/processors/kessa_mix.h"
#include "kitchen/processors/mixing.h"
#include "kitchen/processors/momo.h"
#include "kitchen/processors/sauce.h"
#include "kitchen/stations/chatni_station.h"
#include "kitchen/stations/drink_station.h"
#include "kitchen/stations/fryer.h"
#include "kitchen/stations/idli.h"
#include "kitchen/stations/kadhai.h"
#include "kitchen/stations/soup.h"
#include "kitchen/stations/tandoor.h"
#include "kitchen/stations/tawa.h"
#include "kitchen/stations/two_input_pan.h"
#include "kitchen/stations/warming.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace drive::rules {

using namespace zestora;
using Objects = ckKitchenControllerBase::Objects;

namespace {

template <class Station>
Objects all(const engine::Object& group) {
    Objects objects;
    for (const auto& station : group.findAllInChildren<Station>()) {
        objects.emplace_back(station->object());
    }
    return objects;
}

// Ties each kind to the component class that marks its stations. There is no default case, so a
// compiler that checks switches over enums can point out a kind that was added without a line
// here.
Objects stationsUnder(const engine::Object& group, Kind kind) {
    switch (kind) {
    case Kind::Tandoor: return all<ckTandoor>(group);
    case Kind::Fryer: return all<ckFryer>(group);
    case Kind::Tawa: return all<ckTawa>(group);
    case Kind::Kadhai: return all<ckKadhai>(group);
    case Kind::Idli: return all<ckIdli>(group);
    case Kind::Soup: return all<ckSoup>(group);
    case Kind::Momo: return all<ckMomo>(group);
    case Kind::Dosa: return all<ckDosa>(group);
    case Kind::Appam: return all<ckAppam>(group);
    case Kind::Chopper: return all<ckChopper>(group);
    case Kind::SpiceMixer: return all<ckKessaMix>(group);
    case Kind::Dipping: return all<ckDipping>(group);
    case Kind::RiceCooker: return all<ckAuto>(group);
    case Kind::Mixing: return all<ckMixing>(group);
    case Kind::Sauce: return all<ckSauce>(group);
    case Kind::Chutney: return all<ckChatniStation>(group);
    case Kind::Drink: return all<ckDrinkStation>(group);
    case Kind::Warming: return all<ckWarming>(group);
    case Kind::Unknown: break;
    }
    return {};
}

}  // namespace

Shelf::Shelf() : holder(engine::sceneRoot().addChild("Shelf")) {
    // Switched off before anything is loaded, so that the objects put under it are not active in
    // the scene.
    holder->setActive(false);
}

Shelf::~Shelf() {
    holder->destroyNow();
}

// The object belongs to the holder, so the reference is good for as long as the Shelf lives.
engine::Object& Shelf::load(const std::string& templateName) const {
    return engine::Template(templateName).instantiate(holder);
}

// Members are initialised in the order in which the class declares them, whatever the order here.
// The shelf and facts must be declared before the layout, and the layout before the controller
// taken from it.
Content::Content(const Kitchen& kitchen)
    : kitchen(kitchen), facts(factsOf(kitchen)), catalogue(CusineData::load(kitchen.catalogue)),
      layout(shelf.load(facts.layoutTemplate())), controller(layout.get<ckKitchenControllerBase>()),
      levelController(shelf.load("game/level_controller").get<ckLevelController>()),
      customerCount(
          static_cast<int>(shelf.load("game/customers").get<ckCustomerGenerator>().customerTemplates.size())) {}

// Takes a copy, so that sorting leaves the caller's list alone. unique drops equal neighbours and
// returns the leftover tail, whose start marks the end of the distinct values: {5, 3, 5} sorts to
// {3, 5, 5} and gives 2.
std::size_t distinctCount(std::vector<int> characters) {
    std::ranges::sort(characters);
    return static_cast<std::size_t>(std::ranges::distance(characters.begin(), std::ranges::unique(characters).begin()));
}

// Gives the first match when an id occurs twice, and null when there is none; checkPair takes null
// to mean that a dish has no partner.
const ckItem* Content::dishWithId(int id) const {
    const auto dish = std::ranges::find(catalogue.foodListObject, id, &ckItem::itemId);
    return dish == catalogue.foodListObject.end() ? nullptr : dish->get();
}

// The ladder is whichever component of the appliance's group implements IUpgradable, so the search
// goes by interface and works across appliance classes.
const IUpgradable* Content::ladderOf(int applianceId) const {
    if (const auto group = controller.ApplianceforID(applianceId)) {
        for (const auto& component : group->components()) {
            if (const auto* ladder = dynamic_cast<const IUpgradable*>(component.get())) {
                return ladder;
            }
        }
    }
    return nullptr;
}

// The answer is 0 both when the kitchen lacks this kind and when its appliance has no ladder.
int Content::openingLevelOf(Kind kind) const {
    const Appliance* appliance = facts.find(kind);
    const IUpgradable* ladder = appliance != nullptr ? ladderOf(appliance->id) : nullptr;
    return ladder != nullptr ? ladder->iActiveLvl : 0;
}

Objects Content::stationsOf(const Appliance& appliance) const {
    if (appliance.kind == Kind::Chutney) {
        return stationsUnder(layout, appliance.kind);  // It has no group.
    }
    // Searching inside the appliance's own group leaves out stations of the same class elsewhere
    // in the layout.
    const auto group = controller.ApplianceforID(appliance.id);
    return group ? stationsUnder(*group, appliance.kind) : Objects{};
}

// Looks from the other side: dish 7 is a partner when some dish on the list has 7 as its
// dependentItemID.
bool Content::isPartner(const Dish& dish) const {
    return std::ranges::count(catalogue.foodListObject, dish.itemId, &ckItem::dependentItemID) > 0;
}

bool Content::isBowl(const Dish& dish) const {
    return std::ranges::any_of(
        dish.processIds, [this](int id) { return facts.kindOf(id) == Kind::Soup || facts.kindOf(id) == Kind::Momo; });
}

std::string configFile(std::string_view source) {
    // "name#/a/b" gives config/name.json. Without a '#' the whole source is taken as the name.
    return fmt::format("config/{}.json", source.substr(0, source.find('#')));
}

std::string configText(std::string_view source) {
    // The part after '#' is a JSON pointer, such as "/a/0". A '#' with nothing after it selects
    // the whole document, and a path that the document lacks makes at() throw.
    const formats::Json::json_pointer part(std::string(source.substr(source.find('#') + 1)));
    return formats::parseJson(engine::readData(configFile(source)).value_or("")).at(part).dump();
}

}  // namespace drive::rules
