/*
 * Holds the open kitchen's layout and applies the player's progress to it. At a level's start the
 * level's process ids are recorded as introduced, and the mapped appliances among them are then
 * told by message to open. When the onInGame event fires, the saved decor levels choose the
 * pictures and add up to a patience bonus for the customer generator. Both paths read the saved
 * record of the current cuisine, so that cuisine must be set before they run. Stations use the
 * static lock helpers to show whether they are open.
 */
#include "core/kitchen_scene/kitchen_controller.h"

#include "actors/customers/customer_generator.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/game/run_long.h"
#include "core/level/level_configure.h"
#include "core/level/list_operation.h"
#include "core/records/steps.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/space/collider.h"
#include "kitchen/stations/station_base.h"

namespace zestora {

namespace {

/// The two mixes have no plate, so they reach the market with their stations.
void meetMixOf(int processId) {
    using Appliance = DataConst::enIndoChinaAppliance;
    if (processId == Appliance::ManchurianMix) {
        LevelConfigure::SetRawUnlocksData(DataConst::IndoChinaRaw::Manchurian);
    } else if (processId == Appliance::Schezwan) {
        LevelConfigure::SetRawUnlocksData(DataConst::IndoChinaRaw::Schezwan);
    }
}

int patienceBought(const UIDecorUpgrades& piece, int level) {
    int percent = 0;
    // Step 0 is the look the player starts with, so its percentage is not counted. With increases
    // of 0, 5 and 10, level 1 gives 5 and level 2 gives 15; a level past the last step also gives
    // 15.
    for (int step = 1; step <= level && step < std::ssize(piece.upgrades); ++step) {
        percent += piece.upgrades[step].patienceLevelPercentIncrease;
    }
    return percent;
}

void showIfPresent(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

}  // namespace

void ApplianceIdDuo::describe(formats::Fields<ApplianceIdDuo>& field) {
    field("Appliance", &ApplianceIdDuo::Appliance);
    field("StationID", &ApplianceIdDuo::StationID);
}

void ckKitchenControllerBase::StationsColliders::describe(formats::Fields<StationsColliders>& field) {
    field("stationID", &StationsColliders::stationID);
    field("obj", &StationsColliders::obj);
    field("alternateObject", &StationsColliders::alternateObject);
}

void ckKitchenControllerBase::describe(formats::Fields<ckKitchenControllerBase>& field) {
    field("ApplianceMapping", &ckKitchenControllerBase::ApplianceMapping);
    field("stationObject", &ckKitchenControllerBase::stationObject);
    field("fryStationSpace", &ckKitchenControllerBase::fryStationSpace);
    field("platesForRowItem", &ckKitchenControllerBase::platesForRowItem);
    field("warmingStationSpace", &ckKitchenControllerBase::warmingStationSpace);
    field("customerSeatsSpace", &ckKitchenControllerBase::customerSeatsSpace);
    field("spicesStoragePot", &ckKitchenControllerBase::spicesStoragePot);
    field("customerLocations", &ckKitchenControllerBase::customerLocations);
    field("kessaStorage", &ckKitchenControllerBase::kessaStorage);
    field("chopperStorage", &ckKitchenControllerBase::chopperStorage);
    field("processingStations", &ckKitchenControllerBase::processingStations);
    field("stationsColliders", &ckKitchenControllerBase::stationsColliders);
    field("ingameAudioSources", &ckKitchenControllerBase::ingameAudioSources);
    field("spritePlants", &ckKitchenControllerBase::spritePlants);
    field("spriteSeats", &ckKitchenControllerBase::spriteSeats);
    field("spriteCustomerTable", &ckKitchenControllerBase::spriteCustomerTable);
    field("spriteCarpet", &ckKitchenControllerBase::spriteCarpet);
    field("decorUpgrades", &ckKitchenControllerBase::decorUpgrades);
    field("drinks", &ckKitchenControllerBase::drinks);
}

void ckKitchenControllerBase::Init() {
    becomeSceneLong(instance);
}

void ckKitchenControllerBase::onCreate() {
    // The reference has the base type, so whichever cuisine's kitchen is created becomes the
    // instance that other code sees.
    becomeSceneLong(instance, this);
}

void ckKitchenControllerBase::onEnable() {
    // Dressing waits for this event because it needs the saved decor and the customer generator.
    listen(Events::onInGame, &ckKitchenControllerBase::SetUpgradedKitchen);
}

void ckKitchenControllerBase::UpdateProcessIdsActive() {
    for (int id : LevelConfigure::getProcesIdsForLevel()) {
        // Only an id that was not yet in the list counts as new, so replaying a level does not
        // unlock its mix again.
        const bool isNew = ListOperation::addOnce(ckGameController::CuisineInfo().listPIdsIntroduced, id);
        if (isNew && ckGameController::currentGameCusine == EnumCusine::IndoChiense) {
            meetMixOf(id);
        }
    }
    // Must follow the loop: the appliances are filtered by the list that it has just extended.
    // Those from earlier levels are told again too.
    EnableKitchenAppliances();
}

void ckKitchenControllerBase::EnableKitchenAppliances() {
    tellIntroducedAppliances("Activate");
}

void ckKitchenControllerBase::showIntroducedAppliancesOpen() {
    tellIntroducedAppliances("SetValuestoStations");
}

// Sends one message to each mapped object whose station id is introduced. Several entries may
// share an id, and then each of their objects hears it.
void ckKitchenControllerBase::tellIntroducedAppliances(std::string_view message) const {
    for (const ApplianceIdDuo& entry : ApplianceMapping) {
        if (ListOperation::contains(ckGameController::CuisineInfo().listPIdsIntroduced, entry.StationID)) {
            entry.Appliance->sendMessage(message);
        }
    }
}

engine::Ref<engine::Object> ckKitchenControllerBase::ApplianceforID(int id) const {
    // Gives the first match only, though an id may be mapped to more than one object.
    const auto entry = std::ranges::find(ApplianceMapping, id, &ApplianceIdDuo::StationID);
    return entry == ApplianceMapping.end() ? nullptr : entry->Appliance;
}

int ckKitchenControllerBase::decorLevel(std::size_t piece) {
    // The lookup is checked: a piece with no saved entry throws instead of reading past the end.
    return ckGameController::CuisineInfo().decorUpgrade.at(piece).upgradeLevel;
}

// Dresses the shared pieces first, then sums the patience bonus, and leaves the kitchen's own
// looks to the end.
void ckKitchenControllerBase::SetUpgradedKitchen() {
    const auto dress = [this](std::size_t piece, const std::vector<engine::Ref<engine::SpriteRenderer>>& pictures) {
        for (const auto& picture : pictures) {
            // The piece is looked up inside the loop, so a kitchen without pictures for it, such
            // as one with no plants, needs no entry for it here.
            picture->sprite = stepAt(decorUpgrades.at(piece).upgrades, decorLevel(piece)).iconSprite;
        }
    };
    dress(DecorPiece::Table, {spriteCustomerTable});
    dress(DecorPiece::Chairs, spriteSeats);
    dress(DecorPiece::Carpet, {spriteCarpet});
    dress(DecorPiece::Feature, spritePlants);

    // The bonus counts each piece in decorUpgrades, even one without pictures. Each therefore
    // needs a saved level, or decorLevel throws. Two pieces that bring 15 and 5 give 20.
    int percent = 0;
    for (std::size_t piece = 0; piece < decorUpgrades.size(); ++piece) {
        percent += patienceBought(decorUpgrades[piece], decorLevel(piece));
    }
    // The total replaces the former value, so dressing the kitchen twice does not double the
    // bonus. The generator must exist by now.
    ckCustomerGenerator::cGenerator->decorUpgradePercent = percent;
    SetUpgradedKitchen_();
}

const UIDrinkData& ckKitchenControllerBase::getDrinkDataForID(int id) const {
    const auto drink = std::ranges::find(drinks, id, &UIDrinkData::id);
    // The list must hold at least one drink, as an unknown id on an empty list throws. The result
    // refers into drinks and lasts only while that list is unchanged.
    return drink == drinks.end() ? drinks.at(0) : *drink;
}

int ckKitchenControllerBase::getDrinkCoinsForID(int id) const {
    const auto drink = std::ranges::find(drinks, id, &UIDrinkData::id);
    return drink == drinks.end() ? 0 : drink->coins;
}

int ckKitchenControllerBase::getSoupCoinsForID(int processID) {
    // Soups are priced as raw items: the process id is turned into the raw item's id, and the
    // price comes from the step the player owns.
    return getMoMoCoinsForID(processID == 0 ? DataConst::CoastalRaw::Prawn : DataConst::CoastalRaw::Crab);
}

int ckKitchenControllerBase::getMoMoCoinsForID(int rawItemId) {
    return ckGameController::ownedFoodStep(rawItemId).coinsPerPotion;
}

void ckKitchenControllerBase::SetLocks(engine::Object& station, bool isEnabled) {
    // Either child may be absent; showIfPresent then skips it.
    showIfPresent(getEffectsObject(station), isEnabled);
    showIfPresent(getLockObject(station), !isEnabled);
    UpdateColliders(station, isEnabled);
}

void ckKitchenControllerBase::SetLocks(engine::Object& station, engine::Ref<engine::Object> openCover, bool isEnabled) {
    SetLocks(station, isEnabled);
    // Locking leaves the cover as it was, so a caller that wants it hidden must do so itself.
    if (isEnabled) {
        showIfPresent(openCover, true);
    }
}

engine::Ref<engine::Object> ckKitchenControllerBase::getLockObject(const engine::Object& station) {
    return station.findChild("Lock");
}

engine::Ref<engine::Object> ckKitchenControllerBase::getEffectsObject(const engine::Object& station) {
    return station.findChild("Effects");
}

void ckKitchenControllerBase::UpdateColliders(engine::Object& station, bool on) {
    // A station without a collider is left alone.
    if (const auto collider = station.find<engine::Collider>()) {
        collider->setEnabled(on);
    }
}

}  // namespace zestora
