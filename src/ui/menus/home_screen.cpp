/*
 * Runs the home screen: it shows the furthest cuisine with its stars and next level, and leads on
 * to the kitchen, the cuisine list, the daily reward, the settings and the promotions. Show
 * refreshes the reward status and the cuisine panel, then, if isDailyRewardShow was set, schedules
 * the greeting that picks between tutorial and reward. Several buttons hide the screen first and
 * hand the real work to InvokeButtonMethod as a callback. Progress is read from the shared player
 * data, and small flags are kept in the preferences.
 */
#include "ui/menus/home_screen.h"

#include "analytics/analytics_manager.h"
#include "core/config/remote_records.h"
#include "core/config/remote_store.h"
#include "core/game/game_controller.h"
#include "core/save/data_loader.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/daily_reward_manager.h"
#include "online/ads_data_validator.h"
#include "online/gps_controller.h"
#include "online/third_party_controller.h"
#include "platform/services.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/tutorial/tutorial_controller.h"
#include "ui/menus/cuisine_screen.h"
#include "ui/menus/links.h"
#include "ui/menus/loading_game.h"
#include "ui/menus/menu_hud.h"
#include "ui/menus/settings_panel.h"
#include "ui/menus/sign_in_badge.h"

#include <array>

namespace zestora {

namespace {

constexpr int selectCuisineTutorial = 16;
// Levels 0 to 2 of the Northern cuisine keep Continue disabled; reaching 3 frees it.
constexpr int firstContinueLevel = 3;
constexpr std::string_view tutorialStartedKey = "existingUserTutorialComplete";
// Indexed by cuisine, so the order must match CuisinData and the pictures in
// continueCurrentcuisine.
constexpr std::array cuisineNames{"Northern", "Southern", "Coastal", "IndoChinese"};

/// None before the first kitchen was built.
std::optional<int> highestIntroducedCuisine() {
    // Searches from the top down, so the answer is the furthest cuisine introduced, not the one
    // played last. With 0 and 2 introduced it is 2.
    for (int index = regularCuisineCount - 1; index >= 0; --index) {
        if (ckGameController::playerDaya->CuisinData.at(static_cast<std::size_t>(index)).isCuisineIntroduced) {
            return index;
        }
    }
    return std::nullopt;
}

/// Answers whether it was still running.
bool finishMainMenuTutorial() {
    // Sets the flag and reads its old value in one step, so the save is written on the first call
    // and repeated calls change nothing.
    const bool wasRunning = !std::exchange(ckGameController::CuisineInfo().isMainMenuTutorialFinished, true);
    if (wasRunning) {
        DataLoaderController::instance().Save();
    }
    return wasRunning;
}

/// Asks afresh, since the saved flag goes stale either way while this screen is up.
bool isDailyRewardDue() {
    const engine::Ref<DailyRewardManager> rewards = uiRoot().dailyRewardManager;
    return rewards->isDailyRewardReady() && rewards->rewardState == DailyRewardManager::DailyRewardState::NotClaim &&
           rewards->CheckIfTodayIsGreaterThanLaunchDate();
}

bool isWebAddress(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

}  // namespace

ENGINE_COMPONENT(UIHomeScreen);

void UIHomeScreen::describe(formats::Fields<UIHomeScreen>& field) {
    field.base<UIBaseProperty>();
    field("DailyReward", &UIHomeScreen::DailyReward);
    field("continueCurrentcuisine", &UIHomeScreen::continueCurrentcuisine);
    field("currentCuisineImage", &UIHomeScreen::currentCuisineImage);
    field("cuisineName", &UIHomeScreen::cuisineName);
    field("cuisineStars", &UIHomeScreen::cuisineStars);
    field("continueButton", &UIHomeScreen::continueButton);
    field("disableContinueImg", &UIHomeScreen::disableContinueImg);
    field("selectCuisineButton", &UIHomeScreen::selectCuisineButton);
    field("crossPromoPanel", &UIHomeScreen::crossPromoPanel);
    field("CrossPromoImage", &UIHomeScreen::CrossPromoImage);
    field("gpgRewardValueTypeHUD", &UIHomeScreen::gpgRewardValueTypeHUD);
    field("gpgRewardTypeHUD", &UIHomeScreen::gpgRewardTypeHUD);
    field("gpgRewardValueHUD", &UIHomeScreen::gpgRewardValueHUD);
}

void UIHomeScreen::expose(engine::Operations<UIHomeScreen>& operation) {
    operation.base<UIBaseProperty>();
    operation("ContinueGameButton", &UIHomeScreen::ContinueGameButton);
    operation("SelectCuisineButton", &UIHomeScreen::SelectCuisineButton);
    operation("OnDailyRewardShow", &UIHomeScreen::OnDailyRewardShow);
    operation("OnSettingsButton", &UIHomeScreen::OnSettingsButton);
    operation("MoreGamesButton", &UIHomeScreen::MoreGamesButton);
    operation("OnClickEventPanel", &UIHomeScreen::OnClickEventPanel);
    operation("UpdateGPGSIntroBtn", &UIHomeScreen::UpdateGPGSIntroBtn);
    operation("OnIntroGPGSignInClicked", &UIHomeScreen::OnIntroGPGSignInClicked);
}

void UIHomeScreen::onCreate() {
    instance = this;
    ckGameController::playerDaya->isStoryPlayed = true;
    formats::Preferences& preferences = platform::services().preferences;
    // Writes the 0 just when the key is missing, so a 1 stored when the tutorial started survives
    // the next launch.
    if (!preferences.hasKey(tutorialStartedKey)) {
        preferences.setInt(tutorialStartedKey, 0);
    }
}

void UIHomeScreen::Show() {
    uiRoot().canvasBG->setActive(true);
    uiRoot().dailyRewardManager->CheckDailyRewardStatus();
    ckGameController::DoBlur(true);
    UIBaseProperty::Show();
    OnCurrentCuisine();
    menuHud::showCurrencies();
    ckGameController::UpdateUI();

    if (!ckGpsController::CheckUserLoggedIn() && ThirdPartyController::CheckInternetAvailibilty()) {
        platform::services().preferences.setInt(LoadingGame::giveSignInKey, -1);
    }
    // Reading the flag also clears it, so coming back to this screen neither greets the player nor
    // asks for the ad again unless the flag is set anew.
    if (std::exchange(isDailyRewardShow, false)) {
        constexpr float greetingSeconds = 0.5f;
        invoke(&UIHomeScreen::ShowDailyRewardOrTutorial, greetingSeconds);
        AdsDataValidator::instance->ShowForcedAds(InterstitialPointName::GAMESTART);
    }
}

void UIHomeScreen::ShowDailyRewardOrTutorial() {
    // An unfinished menu tutorial comes before the reward. Even when it does not start, because a
    // reward was collected or the player is an existing user, a due reward is not opened from
    // here.
    if (!ckGameController::CuisineInfo().isMainMenuTutorialFinished) {
        if (!ckGameController::playerDaya->isDailyRewardCollected && !ckGameController::isExistingUser) {
            TutorialController::instance->StartUITutorial(selectCuisineTutorial, selectCuisineButton);
            platform::services().preferences.setInt(tutorialStartedKey, 1);
        }
    } else if (isDailyRewardDue()) {
        // This screen steps aside before the reward panel opens, so the two do not overlap.
        HideRoot();
        uiRoot().dailyRewardManager->Show();
    } else {
        // With no reward to open by itself, the button remains as the way to the reward panel.
        ToggleRewardButtonVisibility(true);
    }
}

void UIHomeScreen::OnCurrentCuisine() {
    const bool isLearning = ckGameController::CurrentCusine() == EnumCusine::Northen &&
                            ckGameController::CuisineInfo().currentLevel < firstContinueLevel;
    continueButton->interactable = !isLearning;
    disableContinueImg->setActive(isLearning);

    // Before any kitchen exists, the picture and texts keep what they had.
    if (const std::optional<int> index = highestIntroducedCuisine()) {
        const auto slot = static_cast<std::size_t>(*index);
        // The stored level is one behind the one shown: a Southern currentLevel of 4 reads
        // "Southern Delight | Lvl 5".
        const int nextLevel = ckGameController::playerDaya->CuisinData.at(slot).currentLevel + 1;
        uiRoot().cuisineScreen->hideCardEffects();
        currentCuisineImage->sprite = continueCurrentcuisine.at(slot);
        cuisineStars->setText(UICuisineScreen::starsText(*index));
        cuisineName->setText(fmt::format("{} Delight | Lvl {}", cuisineNames.at(slot), nextLevel));
    }
}

void UIHomeScreen::ContinueGameButton() {
    HideRoot();
    ckGameController::InvokeButtonMethod(whileAlive([this] { ContinueGameMethod(); }));
}

void UIHomeScreen::ContinueGameMethod() {
    if (const std::optional<int> index = highestIntroducedCuisine()) {
        // Converts the index to a card id: cuisine 2 is card 3. The cuisine screen accepts this
        // call while hidden, even if its isLeaving flag is still raised from an earlier selection.
        uiRoot().cuisineScreen->OnCardSelectPlay(*index + 1);
    }
}

void UIHomeScreen::SelectCuisineButton() {
    Hide();
    ckGameController::InvokeButtonMethod(whileAlive([this] { SelectCuisineMethod(); }));
    // SelectCuisineMethod finishes the tutorial too. The event is tied to this call having been
    // the one that flipped the flag, so later presses do not report it again.
    if (finishMainMenuTutorial()) {
        analytics().setScreenEvent(Screens::Tap_On_Select_Cuisine_Tutorial);
    }
}

void UIHomeScreen::SelectCuisineMethod() {
    // Hide has run by now, so the screen is added to the navigation again before the cuisine list
    // opens on top of it.
    uiRoot().AddNavigations(object());
    uiRoot().cuisineScreen->Show();
    finishMainMenuTutorial();
}

void UIHomeScreen::OnDailyRewardShow() {
    HideRoot();
    // Clears what an earlier visit to the reward may have left, before the callback opens either
    // panel.
    uiRoot().dailyRewardManager->isPickOneMore = false;
    ckGameController::InvokeButtonMethod(whileAlive([this] { DailyRewardShowMethod(); }));
}

void UIHomeScreen::DailyRewardShowMethod() {
    DailyRewardManager& rewards = *uiRoot().dailyRewardManager;
    // Whether the reward is due is asked here, when the callback runs, and not at the press. If it
    // is not due, the remaining time is worked out before the waiting panel appears.
    if (isDailyRewardDue()) {
        rewards.Show();
    } else {
        rewards.GetRemaingTime(rewards.dailyHourTime, engine::now());
        rewards.ShowDailyRewadWatingPanel();
    }
}

void UIHomeScreen::OnSettingsButton() {
    uiPopups().settings->Show();
}

void UIHomeScreen::MoreGamesButton() {
    analytics().setScreenEvent(Screens::More_By_VARNOK);
    after(linkPressSeconds, [] { MoreGamesURL(); });
}

void UIHomeScreen::MoreGamesURL() {
    openLink(Link::MakerGamesPage);
}

void UIHomeScreen::ToggleRewardButtonVisibility(bool isActive) {
    DailyReward->object().setActive(isActive);
}

void UIHomeScreen::UpdateGPGSIntroBtn() {
    // The badge is filled first, and the answer of that call decides whether it is visible.
    gpgRewardValueTypeHUD->setActive(fillSignInBadge(*gpgRewardTypeHUD, *gpgRewardValueHUD));
}

void UIHomeScreen::ShowGPGSignInRewardBtn() {
    gpgRewardValueTypeHUD->setActive(true);
}

void UIHomeScreen::HideGPGSignInRewardBtn() {
    gpgRewardValueTypeHUD->setActive(false);
}

void UIHomeScreen::OnIntroGPGSignInClicked() {
    ckGameController::controller->isIntroGPGLogin = true;
    ckGameController::controller->isDummyGPGSDone = false;
    if (ThirdPartyController::CheckInternetAvailibilty()) {
        constexpr float serviceStartSeconds = 0.5f;
        ckGpsController::StartGPSController();
        // Signing in is put off by half a second to give the service started above time to come
        // up.
        invoke(&UIHomeScreen::DelayAunthenticCall, serviceStartSeconds);
    }
}

void UIHomeScreen::DelayAunthenticCall() {
    ckGpsController::instance().AuthenticateUserForGPS(ckGpsController::SignIn::ByPlayer);
}

void UIHomeScreen::showCrossPromo(std::string_view bytes) {
    // Bytes that yield no picture leave the panel and its current image as they were.
    if (const engine::Sprite picture = engine::Sprite::fromBytes(bytes)) {
        CrossPromoImage->sprite = picture;
        crossPromoPanel->setActive(true);
    }
}

// Opens the promoted store page after a chain of checks: a connection, a remote text, a readable
// record and a web address. Each failure logs its own reason and returns.
void UIHomeScreen::OnClickEventPanel() {
    if (!ThirdPartyController::CheckInternetAvailibilty()) {
        engine::log("CrossPromo : Store Internet not available !");
        return;
    }
    const std::string& text = ckFireCompleteTask::instance->CrossPromoFromRemote;
    if (text.empty()) {
        engine::log("CrossPromo : store url not available");
        return;
    }
    const std::optional<RemoteCrosspromo> promo = readRemote<RemoteCrosspromo>(text);
    // The test for an empty result must come first, since the address is read through promo.
    if (!promo || !isWebAddress(promo->crossPromoStoreURL)) {
        engine::log("CrossPromo : Store url Error!");
        return;
    }
    // Both events come after the checks, so a tap that cannot open the store is not counted.
    analytics().setScreenEvent(Screens::Cross_Promo_Tap);
    ckAnalyticsManager::LogSocialAppEvent(Screens::Cross_Promo_Tap);
    platform::services().links.open(promo->crossPromoStoreURL);
}

}  // namespace zestora
