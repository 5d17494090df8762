/*
 * Builds the ordered list of objects that a lesson leads through to prepare and serve an order. A
 * dish gives its ingredient plate and then its stations in the order of its process ids; pick-up
 * places, side dishes and the serving table are added around these. forOrder sends combos and
 * single dishes down separate paths, which share the same helpers. Plates and stations come from
 * the current kitchen controller, so a chain fits only the kitchen that is loaded when it is
 * built.
 */
#include "ui/ingame/tutorial/lesson_chains.h"

#include "core/game/game_controller.h"
#include "core/kitchen_scene/cuisine_kitchens.h"
#include "core/kitchen_scene/section_geometry.h"
#include "core/level/level_configure.h"
#include "engine/base/log.h"
#include "engine/space/collider.h"
#include "kitchen/stations/raw_item_plate.h"

namespace zestora::lessonChains {

namespace {

using Target = engine::Ref<engine::Object>;

constexpr int servingId = 11;
constexpr int indoChineseServingId = 13;
constexpr int crabSoupItem = 2;
constexpr int prawnSoupItem = 3;
constexpr int firstMomoItem = 19;
constexpr int lastMomoItem = 22;
constexpr int momosOfOneFilling = 2;
constexpr int saladLevel = 8;
constexpr int riceLevel = 9;

engine::Ref<ckKitchenControllerBase> kitchen() {
    return ckSectionGeomatry::geomatry->kitchenController;
}

void append(Chain& chain, const Chain& more) {
    chain.insert(chain.end(), more.begin(), more.end());
}

// Usually puts a step just ahead of serving: plate, stove, table becomes plate, stove, side,
// table. The empty case is split off because `end() - 1` is not valid there.
void insertBeforeLast(Chain& chain, const Target& target) {
    chain.insert(chain.empty() ? chain.end() : chain.end() - 1, target);
}

// Returns the first plate whose food has the same rawItemId, or an empty reference if there is
// none. Plates without food are passed over.
Target rawPlateOf(const ckItem& dish) {
    for (const Target& plate : kitchen()->platesForRowItem) {
        const auto raw = plate->get<ckRawItemPlate>().FoodItem();
        if (raw && raw->foodItem->rawItemId == dish.rawItemId) {
            return plate;
        }
    }
    return {};
}

bool takesTaps(const Target& target) {
    const auto collider = target ? target->find<engine::Collider>() : nullptr;
    return collider && collider->isEnabled();
}

Chain plateAndStations(const ckItem& dish) {
    Chain chain;
    if (const Target plate = rawPlateOf(dish)) {
        chain.push_back(plate);
    } else {
        // The chain goes on without its plate, so the stations are still taught.
        engine::logError("No plate holds the ingredient of {}", dish.itemName);
    }
    // The outer loop runs over the dish's processes, which keeps the cooking order whatever the
    // order of the stations. Stations that share an id are all added.
    for (const int processId : dish.processIds) {
        for (const auto& station : kitchen()->stationsColliders) {
            if (station.stationID != processId) {
                continue;
            }
            chain.push_back(station.obj);
            if (takesTaps(station.alternateObject)) {
                chain.push_back(station.alternateObject);
            }
        }
    }
    return chain;
}

/// Both halves of a dish that is joined from two. Chutney goes on only once they are together.
Chain getDependentObjectProcess(const ckItem& dish) {
    Chain chain = plateAndStations(dish);
    Chain chutney;
    // Chutney is held back while the second half is added. Plate A, stove, chutney and plate B,
    // pan become plate A, stove, plate B, pan, chutney.
    if (!chain.empty() && !dish.processIds.empty() && dish.processIds.back() == chutneyProcess) {
        chutney.push_back(chain.back());
        chain.pop_back();
    }
    // The looked-up item is dereferenced at once, so this function is only for dishes that pass
    // isJoined.
    append(chain, plateAndStations(*LevelConfigure::getItemByID(dish.dependentItemID)));
    append(chain, chutney);
    return chain;
}

bool isJoined(const ckItem& dish) {
    return dish.dependentItemID != ckItem::noDependent;
}

/// Soups and momos are picked up beside the station that made them.
bool isAdditionProcessRequired(int itemId) {
    if (kitchen().as<ckCoastalKitchenController>()) {
        return itemId == crabSoupItem || itemId == prawnSoupItem;
    }
    return kitchen().as<ckIndoChinakitchenController>() && itemId >= firstMomoItem && itemId <= lastMomoItem;
}

/// Where the dish of `itemId` is picked up; only for a dish for which `isAdditionProcessRequired`.
Target getAdditionALProcessObject(int itemId) {
    if (const auto coastal = kitchen().as<ckCoastalKitchenController>()) {
        return coastal->soupObjectReference.at(itemId == crabSoupItem ? 0 : 1);
    }
    // Two neighbouring ids share one place: 19 and 20 give index 0, 21 and 22 give index 1. An id
    // below 19 would not give a usable index.
    const auto filling = static_cast<std::size_t>((itemId - firstMomoItem) / momosOfOneFilling);
    return kitchen().as<ckIndoChinakitchenController>()->momoObjectReference.at(filling);
}

void addPickUpPlace(Chain& chain, int itemId) {
    if (!isAdditionProcessRequired(itemId)) {
        return;
    }
    // Called before the serving table is appended, so "last" means the last station here. A momo
    // chain ending in A, B becomes A, pick-up, B; a soup's pick-up place follows its stations.
    if (kitchen().as<ckIndoChinakitchenController>()) {
        insertBeforeLast(chain, getAdditionALProcessObject(itemId));
    } else {
        chain.push_back(getAdditionALProcessObject(itemId));
    }
}

/// Fetches a `CoastalSide` just before serving.
void addSideDish(Chain& chain, int side) {
    const auto coastal = kitchen().as<ckCoastalKitchenController>();
    if (coastal && side != CoastalSide::None) {
        // The table must already be at the end of the chain, or the side would land ahead of a
        // cooking step instead. Both callers append it first.
        insertBeforeLast(chain, coastal->specialRawItemSpace.at(side == CoastalSide::Salad ? 0 : 1));
    }
}

int sideTaughtByLevel() {
    const int level = ckGameController::CuisineInfo().currentLevel;
    if (level == saladLevel) {
        return CoastalSide::Salad;
    }
    return level == riceLevel ? CoastalSide::Rice : CoastalSide::None;
}

}  // namespace

// The combo's dishes follow one another in list order and share a single serving step at the end.
// The side dish comes from the order itself.
Chain CalculateProcess(const iObjects& order) {
    Chain chain;
    for (const auto& dish : order.comboItem->combo) {
        append(chain, isJoined(*dish) ? getDependentObjectProcess(*dish) : plateAndStations(*dish));
    }
    chain.push_back(servingTable());
    addSideDish(chain, order.coastal_AddOn);
    return chain;
}

Chain forOrder(const iObjects& order) {
    return order.isComboitem ? CalculateProcess(order) : CalculateItemObjects(*order.item);
}

// A joined dish is served at FirstTable and gets no pick-up place; a plain one takes the path
// through servingTable. The side dish depends on the level being played: salad on 8, rice on 9.
Chain CalculateItemObjects(const ckItem& dish) {
    Chain chain;
    if (isJoined(dish)) {
        chain = getDependentObjectProcess(dish);
        chain.push_back(targetAt(ckKitchenControllerBase::LessonTarget::FirstTable));
    } else {
        chain = CalculateProcess(dish);
    }
    addSideDish(chain, sideTaughtByLevel());
    return chain;
}

Chain CalculateProcess(const ckItem& dish) {
    Chain chain = plateAndStations(dish);
    addPickUpPlace(chain, dish.itemId);
    chain.push_back(servingTable());
    return chain;
}

Target targetAt(std::size_t position) {
    return kitchen()->stationsColliders.at(position).obj;
}

Target servingTable() {
    // IndoChiense looks for station id 13, the other cuisines for 11. If no station has that id,
    // FirstTable is used instead.
    const int id = ckGameController::CurrentCusine() == EnumCusine::IndoChiense ? indoChineseServingId : servingId;
    for (const auto& station : kitchen()->stationsColliders) {
        if (station.stationID == id) {
            return station.obj;
        }
    }
    return targetAt(ckKitchenControllerBase::LessonTarget::FirstTable);
}

}  // namespace zestora::lessonChains
