/*
 * Prepares a kitchen when its root object starts. `start` marks the cuisine as introduced, readies
 * the player's records, starts the customers, rebuilds the lookup dictionaries and moves the chef
 * in, all for the cuisine that the game controller holds as current. Two steps are put off with
 * `invoke`: the navigation map comes on after half a second, and the market is filled once the
 * stations have started.
 */
#include "core/kitchen_scene/section_geometry.h"

#include "actors/chef/player_controller.h"
#include "actors/customers/customer_generator.h"
#include "core/game/game_controller.h"
#include "core/game/run_long.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/level/level_configure.h"
#include "core/ports/market.h"
#include "core/ports/menus.h"
#include "core/ports/online.h"
#include "engine/base/log.h"

namespace zestora {

ENGINE_COMPONENT(ckSectionGeomatry);

namespace {

constexpr float navMapDelay = 0.5f;

}  // namespace

void ckSectionGeomatry::describe(formats::Fields<ckSectionGeomatry>& field) {
    field("kitchenController", &ckSectionGeomatry::kitchenController);
    field("playerParent", &ckSectionGeomatry::playerParent);
    field("playerTarget", &ckSectionGeomatry::playerTarget);
    field("navMapObj", &ckSectionGeomatry::navMapObj);
}

void ckSectionGeomatry::Init() {
    becomeSceneLong(geomatry);
}

void ckSectionGeomatry::onCreate() {
    becomeSceneLong(geomatry, this);
}

void ckSectionGeomatry::start() {
    const EnumCusine cuisine = ckGameController::currentGameCusine;
    // Switched off here whatever state the scene gave it; `AcvtiveNavMap` brings it back after the
    // delay.
    navMapObj->setActive(false);
    invoke(&ckSectionGeomatry::AcvtiveNavMap, navMapDelay);

    ReportCuisineIntrduction();
    ports::downloads().NewCuisineUnlocked(cuisine);
    ckGameController::playerDaya->initCuisineData(cuisine);
    if (cuisine == EnumCusine::SpecialEventCuisine) {
        ckGameController::setApplianceList();
    }
    ckCustomerGenerator::cGenerator->OnStart();
    LevelConfigure::instance->AddItemsToList();
    // `getItemByID` and `getRawItem` search these dictionaries and throw for a missing id, so they
    // cannot serve this kitchen until this has run.
    LevelConfigure::instance->InitDictionary();
    TrackInPlayer();
    UpdateDecoreDataRemote();
    // As soon as the stations have started: until then the market holds the last kitchen's cards, or none.
    invoke(&ckSectionGeomatry::LoadMarket, 0);
}

void ckSectionGeomatry::ReportCuisineIntrduction() {
    ckGameController::CuisineInfo().isCuisineIntroduced = true;
}

void ckSectionGeomatry::TrackInPlayer() {
    // Without a level controller there is no chef to move, and `start` goes on with its remaining
    // steps.
    if (!ckLevelController::instance) {
        engine::log("Instance is null here");
        return;
    }
    // `PlayerObject` makes the chef if she does not exist yet, so it is called before `Player()`
    // is used.
    ckLevelController::instance->PlayerObject()->setParent(playerParent, engine::Keep::Local);
    PlayerController& chef = *ckGameController::Player();
    chef.target = playerTarget;
    chef.ResetPlayer();
    chef.ckDrinkObj = nullptr;  // this kitchen pours another drink
}

void ckSectionGeomatry::LoadMarket() {
    ports::market().SetCuisineMarket();
}

void ckSectionGeomatry::AcvtiveNavMap() {
    navMapObj->setActive(true);
}

void ckSectionGeomatry::LoadingComplete() {
    ports::menus().hideLoadingIndicator();
}

}  // namespace zestora
