// The input is a save file, or the bytes of a cloud slot.

#include "core/game/game_controller.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/records/daily_task.h"
#include "core/save/data_loader.h"
#include "engine/base/failure.h"
#include "fuzz/gameplay.h"
#include "fuzz/target.h"

using namespace zestora;
using CKUtils::ckUtils::ByteToObject;
using CKUtils::ckUtils::GetByteArray;

namespace {

/// What the start of the scene and the first menus do with a record.
void useRecord(std::shared_ptr<PlayerData> record) {
    ckGameController& controller = *ckGameController::controller;
    // The record has to be in place first, because the calls below work on the controller's
    // current player.
    ckGameController::replacePlayerData(std::move(record));
    controller.initSupplyTime();
    controller.SaveSupplyTime();
    ckGameController::playerDaya->overallLevel();
    ckGameController::GetStarsforCurrentCuisine();
    ckGameController::reportAnalyticsForCuisineComplete();
    ckLevelController::instance->isNewCuisineUnlocking();
    ckKitchenControllerBase::instance->SetUpgradedKitchen();
}

}  // namespace

std::vector<std::string> fuzz::seeds(Gameplay& game) {
    // Taken from a fresh record, before the game's own player is changed below.
    const std::string beginner = GetByteArray(PlayerData());

    game.openKitchen(EnumCusine::Northen);
    PlayerData& player = *ckGameController::playerDaya;
    ckGameController::GetLevelData(1).levelStars = 2;
    const auto task = std::make_shared<ckTask>();
    // Both entries point to one object, so the seed covers a task that is shared within the list.
    player.currentTaskList = {task, task};
    player.CurrentLevelVersion.push_back({.CuisineID = 2, .LevelUpdate = {{5, 6}}});
    player.downloadListLevel.emplace_back();
    return {beginner, GetByteArray(player)};
}

void fuzz::tryInput(Gameplay& game, std::string_view input) {
    const std::shared_ptr<PlayerData> record = ByteToObject(input);
    if (!record) {
        return;
    }
    // The input itself is not compared, since a readable record may be spelt differently from how
    // the game writes it. What must hold is that the first save, read and saved again, gives the
    // same bytes.
    const std::string saved = GetByteArray(*record);
    const std::shared_ptr<PlayerData> reloaded = ByteToObject(saved);
    if (!reloaded || GetByteArray(*reloaded) != saved) {
        throw engine::Error("a record that was read does not survive its next save");
    }
    // Builds the kitchen for the first record and finds it standing for later ones, as long as the
    // cuisine stays the same.
    game.openKitchen(EnumCusine::Northen);
    useRecord(record);
}
