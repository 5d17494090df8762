/*
 * Takes the player from the first frame to the home screen. `start` sets up sound, panels and
 * remote records, then leaves the rest to two timers and two events. The end of the loading bar
 * leads through `DisableLoading` to either the story or straight to `OnVideoEndCallback`, and the
 * end of the story leads to that same callback. Both ways therefore meet there, where the home
 * screen is shown and the story is marked as played.
 */
#include "core/config/remote_store.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "devtools/cheat_manager.h"
#include "economy/insufficient_coin.h"
#include "engine/audio/music_source.h"
#include "engine/engine.h"
#include "online/gps_controller.h"
#include "online/login_call.h"
#include "ui/framework/ui_root.h"
#include "ui/framework/widgets/progress_bar.h"
#include "ui/framework/widgets/screen_fit.h"
#include "ui/ingame/common.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/result_screen.h"
#include "ui/menus/home_screen.h"
#include "ui/menus/main_story.h"
#include "ui/menus/pre_level_select.h"

namespace zestora {

namespace {

constexpr float homeScreenDelay = 1;
constexpr float loadingScreenDelay = 1.6f;

// When nothing can be read for the key, a default-built record is returned, so a field filled from
// here never keeps an older value.
template <class Record>
Record remoteRecord(std::string_view key) {
    return readRemote<Record>(ckFireCompleteTask::text(key)).value_or(Record{});
}

}  // namespace

void UIRoot::start() {
    PlayOneShot(uiAudio.menuAudioClip);
    MuteSFXAudio(ckGameController::playerDaya->isSFXDisabled);
    loadingScreen.EnablePlay(false);
    ClearNavigations();
    ScaleForNewResolution();
    readRemoteRecords();

    listen(Events::onStoryComplete, &UIRoot::OnVideoEndCallback);
    listen(UIProgressbar::onLoadingComplete, &UIRoot::OnLoadingComplete);
    // The home screen comes after 1 s and the loading screen 0.6 s later. This is only the first
    // call of `LoadInitialGame`; `OnVideoEndCallback` makes another, so it has to stand being
    // repeated.
    invoke(&UIRoot::LoadInitialGame, homeScreenDelay);
    invoke(&UIRoot::StartLoading, loadingScreenDelay);

    cheatManager->Init();
    LoginCall::DeviceLogin();
}

void UIRoot::readRemoteRecords() {
    ballonRewardData = remoteRecord<BallonRewardData>("BalloonRewardData");
    specialOfferData = remoteRecord<SpecialOfferData>("SpecialOfferData");
    continueGORemoteData = remoteRecord<LevelFail_Continue_Data>("LevelFail_Continue_Data");
}

void UIRoot::ScaleForNewResolution() {
    // By the screen's shape, since on a narrow one the camera pulls back to see just this width.
    if (kitchenHeight * screenAspect() < kitchenWidth) {
        // A 4:3 screen gives 10.33 * 1.33, about 13.8, which is under 18.25, so the panels stay as
        // they are. A 2:1 screen gives 20.66 and they are scaled. The turning point is an aspect
        // of about 1.77.
        return;
    }
    for (const auto& panel : {shoppanel, marketpanel}) {
        panel->localScale = {ScaleForOddRes, ScaleForOddRes, 1};
    }
}

void UIRoot::StartLoading() {
    loadingScreen.Show();
}

void UIRoot::LoadInitialGame() {
    UIBGScale::instance->SetMainBG();
    hud->worldHud.Show();
    homeScreen->Show();
}

void UIRoot::OnLoadingComplete() {
    DisableLoading();
}

void UIRoot::DisableLoading() {
    OnStartMenuPlayButton();
    ckGameController::UpdateCurrencyAndUI(0, 0, 0);
}

void UIRoot::OnStartMenuPlayButton() {
    // The story normally plays before this scene, and may be gone by now.
    if (ckGameController::playerDaya->isStoryPlayed || !ckMainStory::instance) {
        OnVideoEndCallback();
        return;
    }
    PlayOneShot(uiAudio.storyAudioClip);
    ingame::setShown(storyTextPanel, true);
    HideLoadingBar();
    backGround->setActive(false);
    ckMainStory::instance->PlayStory();
}

void UIRoot::OnVideoEndCallback() {
    DestroyStoryPanel();
    backGround->setActive(true);
    HideLoadingBar();
    // Set before the home screen is shown again, so a later `OnStartMenuPlayButton` skips the
    // story.
    ckGameController::playerDaya->isStoryPlayed = true;
    ingame::setShown(storyTextPanel, false);
    LoadInitialGame();

    const PlayerData& player = *ckGameController::playerDaya;
    // Either flag is enough to hold back the sign-in, so a player who has seen the warning is not
    // asked from here again.
    if (!player.isLogedInGPS && !player.isCloudSyncWarningShown) {
        ckGpsController::instance().AuthenticateUserForGPS();
    }
}

void UIRoot::DestroyStoryPanel() {
    // When the music source already holds the menu clip, the track is not started over.
    if (globalAudio().clip() != uiAudio.menuAudioClip) {
        PlayOneShot(uiAudio.menuAudioClip);
    }
    if (storyPanel) {
        storyPanel->destroy();
    }
}

void UIRoot::HideLoadingBar() {
    loadingScreen.Hide();
    loadingScreen.chef->setActive(false);
    loadingScreen.logo->setActive(false);
}

void UIRoot::onBackground() {
    hud->isAdShowAndroid = true;
    preLevelSelect->isAdShowAndroidPrelevelSelect = true;
    resultScreen->isAdShow2X = true;
    popups->inSufficientCoinPopup->isAdShowUpgrade = true;
}

}  // namespace zestora
