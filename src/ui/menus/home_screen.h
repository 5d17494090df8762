#pragma once

#include "engine/draw/sprite.h"
#include "ui/framework/base_property.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace zestora {

/// The first screen, at the bottom of the navigation stack. Its first showing in a scene leads on to the first tutorial
/// or the daily reward.
class UIHomeScreen final : public UIBaseProperty {
public:
    static void describe(formats::Fields<UIHomeScreen>& field);
    static void expose(engine::Operations<UIHomeScreen>& operation);

    static inline engine::Ref<UIHomeScreen> instance;

    engine::Ref<engine::Button> DailyReward;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Image> CrossPromoImage;

    void Show() override;
    /// Refreshes the continue card.
    void OnCurrentCuisine();

    /// Opens the highest cuisine that was introduced.
    void ContinueGameButton();
    void SelectCuisineButton();
    void OnDailyRewardShow();
    void OnSettingsButton();
    void MoreGamesButton();
    /// The maker's other games, in the browser.
    static void MoreGamesURL();
    void ToggleRewardButtonVisibility(bool isActive);

    /// Shows the badge while signing in would be rewarded.
    void UpdateGPGSIntroBtn();
    void ShowGPGSignInRewardBtn();
    void HideGPGSignInRewardBtn();
    void OnIntroGPGSignInClicked();

    /// Shows the cross-promotion panel with a downloaded picture, unless the bytes are not one.
    void showCrossPromo(std::string_view bytes);
    /// Opens the promoted game's page, if that is a web address.
    void OnClickEventPanel();

private:
    void onCreate() override;

    void ShowDailyRewardOrTutorial();
    void ContinueGameMethod();
    void SelectCuisineMethod();
    void DailyRewardShowMethod();
    void DelayAunthenticCall();

    std::vector<engine::Sprite> continueCurrentcuisine;
    engine::Ref<engine::Image> currentCuisineImage;
    engine::Ref<engine::Text> cuisineName;
    engine::Ref<engine::Text> cuisineStars;
    engine::Ref<engine::Object> disableContinueImg;
    engine::Ref<engine::Object> selectCuisineButton;
    engine::Ref<engine::Object> crossPromoPanel;
    engine::Ref<engine::Object> gpgRewardValueTypeHUD;
    engine::Ref<engine::Image> gpgRewardTypeHUD;
    engine::Ref<engine::Text> gpgRewardValueHUD;

    bool isDailyRewardShow = true;  ///< the first showing, with its greeting and its advert, is still to come
};

}  // namespace zestora
