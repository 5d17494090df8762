/*
 * Draws the developer buttons and carries out what they do, such as ending a level, changing
 * balances, drawing new tasks or dumping the player's record. onGui first offers the button that
 * turns the override mode on and off, and stops there while the mode is off. Otherwise it builds a
 * table of labels, positions and actions and runs the action of a pressed button. The helpers work
 * on the shared player record through player(); of them, only unlockNewSouth calls Save itself.
 */
#include "actors/coin_counter.h"
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "core/save/data_loader.h"
#include "devtools/cheat_manager.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "formats/files.h"
#include "formats/json.h"
#include "liveops/operation_manager.h"
#include "platform/services.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/hud.h"
#include "ui/menus/main_story.h"

namespace zestora {
namespace {

// size comes last so that its default lets a table entry leave it out.
struct CheatButton {
    const char* label;
    engine::Vec2 at;
    std::function<void()> action;
    engine::Vec2 size{120, 50};
};

PlayerData& player() {
    return *ckGameController::playerDaya;
}

// Win and loss end the same way, through TimeOver. A win differs only in the coins added
// beforehand, so that step has to come first. Outside a running level nothing happens.
void endLevel(bool win) {
    if (!ckGameController::controller->isGameStateInGame()) {
        return;
    }
    UIHUD::instance->StopTimer();
    if (win) {
        CkCoinCounter::IncrementCoinScore(LevelConfigure::TwoStarCoinsValue());
    }
    UIHUD::instance->ingameHud.TimeOver();
}

void dumpPlayer() {
    try {
        // A formats::Error is caught and logged here, so a failed dump does not break off the
        // drawing in onGui that called it.
        formats::replaceFile(platform::services().dataFolder.file("PlayerDATAT"), formats::toJson(player()));
    } catch (const formats::Error& error) {
        engine::logError("{}", error.what());
    }
}

void unlockNewSouth() {
    player().usingNewCuisine = true;
    DataLoaderController::instance().Save();
}

void skipStory() {
    if (ckMainStory::instance) {
        uiRoot().backGround->setActive(false);
        ckMainStory::instance->SkipStory();
    }
    engine::log("Device ID {}", platform::services().device.id);
}

void drawNewTasks() {
    dcOperationManager::instance->GenerateRandom();
    dcOperationManager::instance->updateDailyChallaneUI();
}

// The balance is overwritten through the reference; the call that follows passes zero for all
// three amounts and is there for the display.
void empty(int& balance) {
    balance = 0;
    ckGameController::UpdateCurrencyAndUI(0, 0, 0);
}

void logCounters() {
    const auto show = [](std::string_view name, auto value) { engine::logError("{} ::{}", name, value); };
    show("totalExtratask", player().totalExtratask);
    show("totalReRoll", player().totalReRoll);
    show("totalGemsAd", player().totalGemsAd);
    show("totalRVadsWatched", player().totalRVadsWatched);
    show("totalBallonClicked", player().totalBallonClicked);
    show("totalSpecialOfferClicked", player().totalSpecialOfferClicked);
    show("continueDailyCap", player().continueDailyCap);
    show("isERused", player().isERused);
    show("coinsAdd", player().coinsAdd);
    show("gemsAdd", player().gemsAdd);
    show("dcDY", player().dcDY);
    show("dcLT", player().dcLT);
    show("levelsPlayedSessionBallon", uiRoot().levelsPlayedSessionBallon);
    show("levelsPlayedSessionSpecialPack", uiRoot().levelsPlayedSessionSpecialPack);
}

}  // namespace

void CheatManager::onGui() {
    const engine::Vec2 screen = engine::screenSize();
    const float bottomRow = screen.y - 50;
    if (engine::gui::button({screen.x - 250, bottomRow}, engine::Vec2(screen.x / 20), "Hack")) {
        isDeveloperOverrideMode = !isDeveloperOverrideMode;
    }
    if (!isDeveloperOverrideMode) {
        return;
    }
    const auto openLevelJump = [this] {
        ToogleCheatPannel();
        logCounters();
    };
    // The table is rebuilt on every call because some positions depend on the screen size. The
    // lambdas read their values on the press, so "reset Supply" takes off the balance of that
    // moment: with 40 supplies it passes -40.
    const CheatButton buttons[] = {
        {"Win", {10, 20}, [] { endLevel(true); }},
        {"Loss", {10, 100}, [] { endLevel(false); }},
        {"specialCuisine", {140, 20}, dumpPlayer},
        {"reset Supply", {270, 20}, [] { ckGameController::UpdateCurrencyAndUI(0, 0, -player()._supplies); }},
        {"+1000 Coins", {410, 20}, [] { ckGameController::UpdateCurrencyAndUI(1000, 0, 0); }},
        {"+100 Gems", {610, 20}, [] { ckGameController::UpdateCurrencyAndUI(0, 100, 0); }},
        {"+100 Supply", {810, 20}, [] { ckGameController::UpdateCurrencyAndUI(0, 0, 100); }},
        {"Unlock New South", {1100, 20}, unlockNewSouth},
        {"Skip Story", {screen.x - 120, bottomRow}, skipStory},
        {"Rest Task", {50, bottomRow}, drawNewTasks, {50, 50}},
        {"LEVELJUMP", {10, 160}, openLevelJump},
        {"0 Gems", {10, 200}, [] { empty(player()._gems); }},
        {"0 Coins", {10, 250}, [] { empty(player()._coins); }},
    };
    for (const CheatButton& button : buttons) {
        if (engine::gui::button(button.at, button.size, button.label)) {
            button.action();
        }
    }
}

}  // namespace zestora
