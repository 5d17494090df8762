/*
 * Runs the settings popup: opening and closing it, the sound switches, the links and the two tabs.
 * Show takes the place of the home screen, locks the HUD and turns on the dimmer; Hide undoes all
 * three. The sound switches change the player record, redraw themselves from it and save at once.
 * The account operations registered here have their bodies in settings_account.cpp.
 */
#include "ui/menus/settings_panel.h"

#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/save/data_loader.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/services.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/credits.h"
#include "ui/menus/home_screen.h"
#include "ui/menus/links.h"
#include "ui/menus/menu_hud.h"
#include "ui/menus/popup_closing.h"
#include "ui/menus/toggle.h"

namespace zestora {

ENGINE_COMPONENT(UISettingsPanel);

// The keys are strings of their own, so renaming a member does not change the name its data is
// found by.
void UISettingsPanel::describe(formats::Fields<UISettingsPanel>& field) {
    field.base<UIBaseProperty>();
    field("toggleMusic", &UISettingsPanel::toggleMusic);
    field("toggleSFX", &UISettingsPanel::toggleSFX);
    field("toggleGPG", &UISettingsPanel::toggleGPG);
    field("versionText", &UISettingsPanel::versionText);
    field("gpgSignInNormal", &UISettingsPanel::gpgSignInNormal);
    field("gpgSignInWithReward", &UISettingsPanel::gpgSignInWithReward);
    field("gpgRewardTypeHUD", &UISettingsPanel::gpgRewardTypeHUD);
    field("gpgRewardValueHUD", &UISettingsPanel::gpgRewardValueHUD);
    field("settingPanel", &UISettingsPanel::settingPanel);
    field("newsPanel", &UISettingsPanel::newsPanel);
    field("settingBG", &UISettingsPanel::settingBG);
    field("newsBG", &UISettingsPanel::newsBG);
    field("signOutPanel", &UISettingsPanel::signOutPanel);
    field("signInPanel", &UISettingsPanel::signInPanel);
    field("dataResetPanel", &UISettingsPanel::dataResetPanel);
    field("creditButton", &UISettingsPanel::creditButton);
    field("connect", &UISettingsPanel::connect);
}

// The close button is bound to OnHide, which waits a moment, and not to Hide, which acts at once.
void UISettingsPanel::expose(engine::Operations<UISettingsPanel>& operation) {
    operation.base<UIBaseProperty>();
    operation("OnHide", &UISettingsPanel::OnHide);
    operation("OnMusicClick", &UISettingsPanel::OnMusicClick);
    operation("OnSFXClick", &UISettingsPanel::OnSFXClick);
    operation("OnSettingPanel", &UISettingsPanel::OnSettingPanel);
    operation("OnNewsPanel", &UISettingsPanel::OnNewsPanel);
    operation("OnCreditsButton", &UISettingsPanel::OnCreditsButton);
    operation("OnFeedBackButton", &UISettingsPanel::OnFeedBackButton);
    operation("OnGameSocialButton", &UISettingsPanel::OnGameSocialButton);
    operation("OnMakerSocialButton", &UISettingsPanel::OnMakerSocialButton);
    operation("OnVideoChannelButton", &UISettingsPanel::OnVideoChannelButton);
    operation("OnGooglePlayButtonClick", &UISettingsPanel::OnGooglePlayButtonClick);
    operation("EnableDisableGPGBtn", &UISettingsPanel::EnableDisableGPGBtn);
    operation("onSignOutYesButtonClick", &UISettingsPanel::onSignOutYesButtonClick);
    operation("onSignOutNoButtonClick", &UISettingsPanel::onSignOutNoButtonClick);
    operation("OnDataSyncConfirmAfterSignIn", &UISettingsPanel::OnDataSyncConfirmAfterSignIn);
    operation("onDataReset", &UISettingsPanel::onDataReset);
    operation("onDataResetNoButtonClick", &UISettingsPanel::onDataResetNoButtonClick);
    operation("onDataResetYesButtonClick", &UISettingsPanel::onDataResetYesButtonClick);
}

// A sign-in that fails or is cancelled clears isCheckingForSingnIn through this event, so that the
// next press is not turned away.
void UISettingsPanel::onEnable() {
    listen(Events::onGPGSignInFailed, &UISettingsPanel::OnGPGSSignInCancelled);
}

// The switches are set from the player record at each opening, since a sign-in or a reset may have
// changed it since the last one.
void UISettingsPanel::Show() {
    versionText->setText("Version: v" + platform::services().device.appVersion);
    menuHud::setLocked(true);
    creditButton->interactable = true;
    UIBaseProperty::Show();
    showSoundSwitches();
    setGPGUI();
    connect->setActive(true);
    // A screen that is covered takes the dimmer with it, so that comes last.
    uiRoot().homeScreen->HideRoot();
    uiPopups().backPanel->setActive(true);
}

// The dimmer and the HUD lock are released before the home screen returns, so that it does not
// come up behind them.
void UISettingsPanel::Hide() {
    uiPopups().backPanel->setActive(false);
    menuHud::setLocked(false);
    UIBaseProperty::Hide();
    uiRoot().homeScreen->Show();
}

void UISettingsPanel::OnHide() {
    constexpr float hideSeconds = 0.1f;
    closeAfter(*this, hideSeconds);
}

void UISettingsPanel::OnMusicClick() {
    uiRoot().PlayCommingSoon();
    // A reference, so the flip lands in the player record itself. With the music on, false becomes
    // true, the switch is redrawn as off, and the same true mutes the background audio. The redraw
    // reads the record, so it has to follow the flip.
    bool& isOff = ckGameController::playerDaya->isMusicDisabled;
    isOff = !isOff;
    showSoundSwitches();
    UIRoot::MuteBackgroundAudio(isOff);
    DataLoaderController::instance().Save();
}

void UISettingsPanel::OnSFXClick() {
    // The click is heard on the way off, not on the way back on.
    uiRoot().PlayCommingSoon();
    // Unlike the music, this has no mute call: the method changes the flag, redraws and saves.
    bool& isOff = ckGameController::playerDaya->isSFXDisabled;
    isOff = !isOff;
    showSoundSwitches();
    DataLoaderController::instance().Save();
}

void UISettingsPanel::OnCreditsButton() {
    uiRoot().credit->Show();
}

void UISettingsPanel::OnFeedBackButton() {
    // The function needs no capture because TaketoURL is static, so nothing of the panel is used
    // when the delay ends.
    after(linkPressSeconds, [] { TaketoURL(); });
}

void UISettingsPanel::TaketoURL() {
    openLink(Link::StorePage);
}

void UISettingsPanel::OnGameSocialButton() {
    openLinkSoon(*this, Link::GameSocialPage);
}

void UISettingsPanel::OnMakerSocialButton() {
    openLinkSoon(*this, Link::MakerSocialPage);
}

void UISettingsPanel::OnVideoChannelButton() {
    openLinkSoon(*this, Link::MakerVideoChannel);
}

// The record stores what is disabled and the switches take that value unturned: true shows a
// switch as off. Both are redrawn together, whichever of them was pressed.
void UISettingsPanel::showSoundSwitches() const {
    toggleMusic->SetState(ckGameController::playerDaya->isMusicDisabled);
    toggleSFX->SetState(ckGameController::playerDaya->isSFXDisabled);
}

// Exactly one of the two panels is active after this call. The open tab's background gets the
// default colour and the other one is greyed, so both must be set each time.
void UISettingsPanel::showTab(bool news) {
    // About 0.71. The float matters: in whole numbers 180 / 255 would be 0, and the closed tab
    // black.
    constexpr float grey = 180.0f / 255;
    const engine::Color closed{grey, grey, grey};
    settingPanel->setActive(!news);
    newsPanel->setActive(news);
    settingBG->color = news ? closed : engine::Color{};
    newsBG->color = news ? engine::Color{} : closed;
}

}  // namespace zestora
