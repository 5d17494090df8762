#pragma once

#include "ui/framework/base_property.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace zestora {

class UIToggle;

/// The settings: sound, sign-in, links, the news and the data reset. Closing them leads to the home screen.
class UISettingsPanel final : public UIBaseProperty {
public:
    static void describe(formats::Fields<UISettingsPanel>& field);
    static void expose(engine::Operations<UISettingsPanel>& operation);

    engine::Ref<engine::Object> signOutPanel;
    engine::Ref<engine::Object> signInPanel;  ///< says that the cloud copy was loaded; its button restarts the game
    engine::Ref<engine::Object> dataResetPanel;
    bool isCheckingForSingnIn = false;  ///< a sign-in begun here is under way, so the back key must wait

    void Show() override;
    void Hide() override;
    /// The close button and the back key.
    void OnHide();
    void OnMusicClick();
    void OnSFXClick();
    void OnSettingPanel() { showTab(false); }
    void OnNewsPanel() { showTab(true); }
    void OnCreditsButton();
    /// Opens the store page.
    void OnFeedBackButton();
    /// The game's page in the store, in the browser.
    static void TaketoURL();
    void OnGameSocialButton();
    void OnMakerSocialButton();
    void OnVideoChannelButton();

    // The account and the saved game: settings_account.cpp
    void OnGooglePlayButtonClick() { GpsAndroid(); }
    /// Signs in, or asks whether to sign out.
    void GpsAndroid();
    /// Refreshes the sign-in switch.
    void setGPGUI();
    /// Shows the sign-in button with or without the badge of its reward.
    void EnableDisableGPGBtn();
    void onSignOutYesButtonClick();
    void onSignOutNoButtonClick();
    void OnDataSyncConfirmAfterSignIn();
    void onDataReset();
    void onDataResetNoButtonClick();
    /// Erases all progress, here and in the cloud, and restarts the game.
    void onDataResetYesButtonClick();
    void RestartGame();

private:
    void onEnable() override;

    void showSoundSwitches() const;
    void showTab(bool news);
    void CheckUserAlreadyLogin();
    void OnGPGSSignInCancelled() { isCheckingForSingnIn = false; }

    engine::Ref<UIToggle> toggleMusic;
    engine::Ref<UIToggle> toggleSFX;
    engine::Ref<UIToggle> toggleGPG;
    engine::Ref<engine::Text> versionText;
    engine::Ref<engine::Object> gpgSignInNormal;
    engine::Ref<engine::Object> gpgSignInWithReward;
    engine::Ref<engine::Image> gpgRewardTypeHUD;
    engine::Ref<engine::Text> gpgRewardValueHUD;
    engine::Ref<engine::Object> settingPanel;
    engine::Ref<engine::Object> newsPanel;
    engine::Ref<engine::Image> settingBG;
    engine::Ref<engine::Image> newsBG;
    engine::Ref<engine::Button> creditButton;
    engine::Ref<engine::Object> connect;
};

}  // namespace zestora
