/*
 * Runs the pause popup and the way back into play. Show opens it and cancels closing steps still
 * pending from an earlier visit. Resuming restores the time scale at once, but hiding the view and
 * returning to InGame are delayed calls, so the exit animation can play first. Quitting closes the
 * popup and hands the decision to a warning dialog, which is given an object and the name of the
 * operation to run on it. The sound switches change the player data directly.
 */
#include "ui/ingame/pause.h"

#include "core/game/audio_controller.h"
#include "core/game/game_controller.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/common.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/result_screen.h"
#include "ui/menus/home_screen.h"
#include "ui/menus/popups_warning.h"
#include "ui/menus/pre_level_select.h"
#include "ui/menus/toggle.h"

namespace zestora {

ENGINE_COMPONENT(UIPause);

namespace {
// Shared by the hiding of the view and the return to play, so both fall due together on a resume.
constexpr float closingSeconds = 0.5f;
}

void PauseMenu::describe(formats::Fields<PauseMenu>& field) {
    field.base<ckUI::UIProperty>();
}

void PauseMenu::Show() {
    uiPopups().backPanel->setActive(true);
    UIProperty::Show();
}

void PauseMenu::Hide() {
    uiPopups().backPanel->setActive(false);
    UIProperty::Hide();
}

void UIPause::describe(formats::Fields<UIPause>& field) {
    field("menu", &UIPause::menu);
    field("HomeButton", &UIPause::HomeButton);
    field("ResumeButton", &UIPause::ResumeButton);
    field("txHeaderLevel", &UIPause::txHeaderLevel);
    field("toggleMusic", &UIPause::toggleMusic);
    field("toggleSFX", &UIPause::toggleSFX);
}

void UIPause::expose(engine::Operations<UIPause>& operation) {
    operation("onResumeButtonClicked", &UIPause::onResumeButtonClicked);
    operation("onContinueButtonClick", &UIPause::onContinueButtonClick);
    operation("onCloseButtonClicked", &UIPause::onCloseButtonClicked);
    operation("onMusicButtonClicked", &UIPause::onMusicButtonClicked);
    operation("onSoundButtonClicked", &UIPause::onSoundButtonClicked);
    operation("OnHomeButtonPressed", &UIPause::OnHomeButtonPressed);
    operation("OnNextButtonPressed", &UIPause::OnNextButtonPressed);
}

void UIPause::Show() {
    // Reopening within half a second of closing would otherwise let the old calls hide the new
    // popup or set the game running beneath it.
    cancelInvoke(&UIPause::HidePause);
    cancelInvoke(&UIPause::OnResume);
    HomeButton->interactable = ingame::mayGoHome();
    ResumeButton->interactable = true;
    uiRoot().preLevelSelect->isGameQuitFromMiddle = false;
    isShowingPause = true;

    menu.Show();
    updateButtons();
    txHeaderLevel->setText(fmt::format("LEVEL {}", ingame::currentLevelNumber()));
    ingame::trigger(menu.root, "In");
    uiRoot().playSound(uiRoot().uiAudio.uiPopupIn);
}

void UIPause::updateButtons() {
    // The toggles receive the disabled flags, so true stands for switched off.
    toggleMusic->SetState(ckGameController::playerDaya->isMusicDisabled);
    toggleSFX->SetState(ckGameController::playerDaya->isSFXDisabled);
}

void UIPause::onResumeButtonClicked() {
    HomeButton->interactable = false;
    // This has to come first: onContinueButtonClick clears isShowingPause, and OnClose returns
    // early when that is false, which would leave the popup on screen.
    OnClose();
    onContinueButtonClick();
}

void UIPause::onContinueButtonClick() {
    engine::setTimeScale(1);
    isShowingPause = false;
    invoke(&UIPause::OnResume, closingSeconds);
}

void UIPause::OnResume() {
    GameState& state = ckGameController::controller->gameState;
    // The state may have moved on during the delay, so only a game still in Pause is put back into
    // play.
    if (state == GameState::Pause) {
        state = GameState::InGame;
    }
}

void UIPause::OnClose() {
    // Reads and clears the flag in one step, so a second press cannot replay the exit animation
    // and sound.
    if (!std::exchange(isShowingPause, false)) {
        return;
    }
    ingame::trigger(menu.root, "Out");
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
    invoke(&UIPause::HidePause, closingSeconds);
}

void UIPause::onCloseButtonClicked() {
    ResumeButton->interactable = false;
    OnClose();
    uiRoot().resultScreen->foodTrashAmount = 0;
    uiRoot().resultScreen->foodTrashCount = 0;

    UIPopupsWarning& question = *uiPopups().warning;
    if (ingame::isFestival()) {
        // A festival quit is answered through UIHUD's object, an ordinary one through the
        // pre-level screen. The operation is found by its string, so that must match the exposed
        // name exactly.
        question.SetWarningMessage("LEVEL QUIT", "Quitting will reset your event progress\nDo you really want to quit?",
                                   UIHUD::instance->object(), "RresetTime", false);
    } else {
        question.SetWarningMessage("LEVEL QUIT", "Do you really want to quit the level?",
                                   uiRoot().preLevelSelect->object(), "ShowLevelFailfromPauseQuit", false);
    }
}

void UIPause::onMusicButtonClicked() {
    uiRoot().PlayCommingSoon();
    PlayerData& player = *ckGameController::playerDaya;
    player.isMusicDisabled = !player.isMusicDisabled;
    updateButtons();
    // The flag has been flipped by now, so the new setting is what gets applied.
    UIRoot::MuteBackgroundAudio(player.isMusicDisabled);
}

void UIPause::onSoundButtonClicked() {
    uiRoot().PlayCommingSoon();
    PlayerData& player = *ckGameController::playerDaya;
    player.isSFXDisabled = !player.isSFXDisabled;
    updateButtons();
    ckAudioController::instance->AudioUpdate();
}

void UIPause::OnHomeButtonPressed() {
    menu.Hide();
    uiRoot().ClearNavigations();
    uiRoot().homeScreen->Show();
}

void UIPause::OnNextButtonPressed() {
    menu.Hide();
    uiRoot().resultScreen->OnNextButton();
}

}  // namespace zestora
