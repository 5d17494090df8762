/*
 * Opens the question whether to leave and carries out either answer. Staying plays the exit
 * animation and then brings back the home screen through `Hide`. Leaving saves first, and only
 * then schedules the request to quit. Both answers wait a moment so that "Out" can play.
 */
#include "ui/ingame/game_quit.h"

#include "core/game/game_controller.h"
#include "core/ports/live_ops.h"
#include "core/save/data_loader.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "liveops/daily_challenge_controller.h"
#include "liveops/operation_manager.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/common.h"
#include "ui/ingame/hud.h"
#include "ui/menus/home_screen.h"

namespace zestora {

ENGINE_COMPONENT(UIGameQuit);

namespace {
constexpr float closingSeconds = 0.4f;
constexpr float quitSeconds = 0.6f;
}  // namespace

void UIGameQuit::describe(formats::Fields<UIGameQuit>& field) {
    field("root", &UIGameQuit::root);
    field("stayButtonVFX", &UIGameQuit::stayButtonVFX);
    field("backPanel", &UIGameQuit::backPanel);
}

void UIGameQuit::expose(engine::Operations<UIGameQuit>& operation) {
    operation("OnClose", &UIGameQuit::OnClose);
    operation("OnQuitGame", &UIGameQuit::OnQuitGame);
}

void UIGameQuit::Show() {
    root->setActive(true);
    backPanel->setActive(true);
    stayButtonVFX->setActive(true);
    uiRoot().playSound(uiRoot().uiAudio.uiPopupIn);
    ingame::trigger(root, "In");
    // The ad belongs to the opening of the question, so it is asked for whichever answer follows.
    ingame::showForcedAd(InterstitialPointName::GAMEEXIT);
}

void UIGameQuit::OnClose() {
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
    ingame::trigger(root, "Out");
    // The back panel goes at once, while the root stays active for the 0.4 s of the exit.
    backPanel->setActive(false);
    invoke(&UIGameQuit::Hide, closingSeconds);
}

void UIGameQuit::Hide() {
    root->setActive(false);
    // `Hide` is public and may run without `OnClose` before it, so it switches off the panel
    // itself.
    backPanel->setActive(false);
    stayButtonVFX->setActive(false);
    uiRoot().homeScreen->Show();
}

void UIGameQuit::OnQuitGame() {
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
    UIHUD::instance->worldHud.Hide();
    ports::dailyTasks().hideDailyButton();
    ingame::trigger(root, "Out");

    // These calls are made before the quit is scheduled. Anything else that has to be saved on
    // leaving belongs here and not in `QuitGame`, which only passes on the request.
    ckGameController::controller->SaveSupplyTime();
    DataLoaderController::instance().Save();
    ckDailyChallengeController::Save();
    dcOperationManager::instance->isGameQuit = true;
    invoke(&UIGameQuit::QuitGame, quitSeconds);
}

void UIGameQuit::QuitGame() {
    engine::requestQuit();
}

}  // namespace zestora
