/*
 * Keeps the tables and templates that a level draws on, brings in the chef, and decides when a new
 * cuisine opens. Process names and pictures are looked up in the table of the current cuisine,
 * with a separate table for the new Southern kitchen. A cuisine opens by stars, which is only
 * reported here, or by gems, which is carried out here. Both ways rest on the isCuisineIntroduced
 * flag in the player's saved data.
 */
#include "core/kitchen_scene/level_controller.h"

#include "actors/chef/player_controller.h"
#include "core/game/game_controller.h"
#include "core/game/run_long.h"
#include "core/level/data_const.h"
#include "core/ports/market.h"
#include "core/ports/menus.h"
#include "core/ports/reports.h"

#include <algorithm>
#include <array>

namespace zestora {

ENGINE_COMPONENT(ckLevelController);

namespace {

constexpr float chefDelay = 0.5f;
constexpr engine::Vec3 comboScale{0.37f, 0.37f, 1};
// In the order of the cuisine indexes, as the gem unlock picks its name by index.
constexpr std::array<const char*, regularCuisineCount> reportedNames{"Northen", "Southern", "Coastal", "IndoChina"};

ckProcesses processWithId(const std::vector<ckProcesses>& table, int processId) {
    const auto found = std::ranges::find(table, processId, &ckProcesses::processId);
    // An unknown id gives a default entry, so its name and picture come out as that entry's
    // defaults. The result is a copy and the table stays untouched.
    return found == table.end() ? ckProcesses{} : *found;
}

}  // namespace

void ckLevelController::describe(formats::Fields<ckLevelController>& field) {
    field("rowItemTemplate_Android", &ckLevelController::rowItemTemplate_Android);
    field("comboItemTemplate", &ckLevelController::comboItemTemplate);
    field("playerTemplate_Android", &ckLevelController::playerTemplate_Android);
    field("northernProcess", &ckLevelController::northernProcess);
    field("southernProcess", &ckLevelController::southernProcess);
    field("southern_2_Process", &ckLevelController::southern_2_Process);
    field("coastalProcess", &ckLevelController::coastalProcess);
    field("indoChinaProcess", &ckLevelController::indoChinaProcess);
    field("burnFoodTexture", &ckLevelController::burnFoodTexture);
    field("trashTutorialLevel", &ckLevelController::trashTutorialLevel);
    field("tapAndHoldTutorialLevel", &ckLevelController::tapAndHoldTutorialLevel);
    field("rawScaleMulitplier", &ckLevelController::rawScaleMulitplier);
    field("defaultUnitFactor", &ckLevelController::defaultUnitFactor);
    field("iCusineUnlockLevels", &ckLevelController::iCusineUnlockLevels);
    field("iCusineMaxStars", &ckLevelController::iCusineMaxStars);
    field("iCusineUnlockGems", &ckLevelController::iCusineUnlockGems);
    field("powerup1Cost", &ckLevelController::powerup1Cost);
    field("powerup2Cost", &ckLevelController::powerup2Cost);
    field("powerupForNoVideoCost", &ckLevelController::powerupForNoVideoCost);
}

void ckLevelController::Init() {
    becomeSceneLong(instance);
}

void ckLevelController::onCreate() {
    becomeSceneLong(instance, this);
}

void ckLevelController::start() {
    // The chef arrives half a second after the start, unless PlayerObject is called sooner.
    invoke(&ckLevelController::InstantiatePlayer, chefDelay);
}

void ckLevelController::InstantiatePlayer() {
    // Both the delayed call and PlayerObject come through here, in either order, and the check
    // keeps them from making two chefs.
    if (!playerObject) {
        playerObject = playerTemplate_Android.instantiate();
    }
}

engine::Ref<engine::Object> ckLevelController::PlayerObject() {
    // Makes the chef at once if the delay has not yet run out, so a caller need not wait for it.
    InstantiatePlayer();
    return playerObject;
}

void ckLevelController::ActivateFastTamsi(bool on) {
    // Before the chef exists the request is dropped, not kept for later.
    if (const auto chef = ckGameController::Player()) {
        chef->ActivateTamsiPowerUp(on);
    }
}

engine::Object& ckLevelController::getComboObject() const {
    // Each call makes a new object from the template; none is reused.
    engine::Object& combo = comboItemTemplate.instantiate();
    combo.localScale = comboScale;
    return combo;
}

bool ckLevelController::isCuisineAvailable(int index) {
    // Tells whether the saved data has an entry for the index. The entry itself may still be
    // locked.
    return index < std::ssize(ckGameController::playerDaya->CuisinData);
}

bool ckLevelController::isCuisineIntrduced(int index) {
    // The first cuisine counts as introduced without a look at the saved data. For the others an
    // index without an entry throws, so isCuisineAvailable is the check to make first.
    return index == 0 || ckGameController::playerDaya->CuisinData.at(index).isCuisineIntroduced;
}

// Gives the lowest index that the stars have reached but that is not yet introduced. It changes
// nothing, so the same index comes back until the flag is set elsewhere.
int ckLevelController::isNewCuisineUnlocking() const {
    const int stars = ckGameController::getTotalStars();
    // Starts at 1 because the first cuisine is open from the beginning, which leaves 0 free to
    // mean that nothing is unlocking.
    for (int index = 1; index < std::ssize(iCusineUnlockLevels); ++index) {
        const int needed = iCusineUnlockLevels[index];
        // The entries are compared with the star total, despite the list's name, and zero or less
        // means no unlock by stars. With entries 0, 20 and 45 and 50 stars the result is 1, and
        // after that cuisine is introduced it is 2.
        if (needed > 0 && stars >= needed && !isCuisineIntrduced(index)) {
            return index;
        }
    }
    return 0;
}

void ckLevelController::isNewCuisineUnlockingUsingGems(int index) {
    if (isCuisineIntrduced(index)) {
        return;  // a second tap while the popup closes
    }
    PlayerData& player = *ckGameController::playerDaya;
    const int price = iCusineUnlockGems.at(index);
    // Having exactly the price is enough: at a price of 100, 100 gems buy the cuisine and 99 show
    // the shortage and change nothing.
    if (player._gems < price) {
        ports::market().showGemShortage();
        return;
    }
    // Set before the celebration and the payment, so a further call for this cuisine stops at the
    // check above and takes no second price.
    player.CuisinData.at(index).isCuisineIntroduced = true;
    ports::menus().celebrateCuisineUnlock(index);
    ckGameController::UseCurrency(0, price, 0);
    ports::reports().reportEarlyUnlock(player.overallLevel(), reportedNames.at(index), price);
}

// Returns a reference to the member table, not a copy. The default also serves the Northern
// kitchen and any cuisine without a case of its own.
const std::vector<ckProcesses>& ckLevelController::processesOf(EnumCusine cuisine) const {
    switch (cuisine) {
    case EnumCusine::Southern: return DataConst::isNewSouthernKitchen() ? southern_2_Process : southernProcess;
    case EnumCusine::Coastal: return coastalProcess;
    case EnumCusine::IndoChiense: return indoChinaProcess;
    default: return northernProcess;
    }
}

const std::vector<ckProcesses>& ckLevelController::getProcess() const {
    // Follows the current cuisine, so the same process id may give another name or picture once
    // that changes.
    return processesOf(ckGameController::currentGameCusine);
}

int ckLevelController::getProcessCount() const {
    return static_cast<int>(getProcess().size());
}

std::string ckLevelController::getProcessName(int processId) const {
    return processWithId(getProcess(), processId).processName;
}

engine::Sprite ckLevelController::getProcessSprite(int processId) const {
    return processWithId(getProcess(), processId).processImage;
}

std::vector<std::string> ckLevelController::getProcessNames(EnumCusine cuisine) const {
    // Takes the cuisine as an argument, so names can be listed for a kitchen that is not open. For
    // Southern the choice between the old and the new table still applies.
    return getNames(processesOf(cuisine));
}

std::vector<std::string> ckLevelController::getNames(const std::vector<ckProcesses>& table) {
    std::vector<std::string> names;
    // The names keep the table's order, one for each entry, so a position in the result is also a
    // position in the table.
    std::ranges::transform(table, std::back_inserter(names), &ckProcesses::processName);
    return names;
}

}  // namespace zestora
