/*
 * Carries a launch from the splash to the game scene. start() loads the save and starts
 * showSplash(), which raises the permission event; from there each handler sets its gate flags and
 * calls report(), which schedules FinalCheck(). The first FinalCheck() starts waitForGate(), which
 * polls the flags and then goes on to LoadGame() or startStory(). giveUpWaiting() runs beside all
 * this and raises the events that are still missing. Both ways out, with or without the story,
 * meet in openGameScene().
 */
#include "ui/menus/loading_game.h"

#include "analytics/analytics_manager.h"
#include "core/config/remote_store.h"
#include "core/game/audio_controller.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/save/data_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/draw_list.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "online/cloud_toast.h"
#include "online/third_party_controller.h"
#include "online/user_authentication_manager.h"
#include "platform/services.h"
#include "ui/menus/main_story.h"
#include "ui/menus/story.h"

namespace zestora {

namespace {

constexpr float splashSeconds = 1.5f;
constexpr float watchdogSeconds = 40;
constexpr float beatSeconds = 0.1f;

int giveSignIn() {
    return platform::services().preferences.getInt(LoadingGame::giveSignInKey);
}

// Saves only when the tutorial flag was still false. On later calls std::exchange returns true,
// and the story flag changes in memory alone until something else saves.
void clearStoryFirstTimeFlag() {
    PlayerData& player = *ckGameController::playerDaya;
    player.isStoryPlayingFirstTime = false;
    if (!std::exchange(player.isExistingUserTutorialShown, true)) {
        DataLoaderController::instance().Save();
    }
}

}  // namespace

ENGINE_COMPONENT(LoadingGame);

void UIAudio::describe(formats::Fields<UIAudio>& field) {
    field("menuAudioClip", &UIAudio::menuAudioClip);
    field("storyAudioClip", &UIAudio::storyAudioClip);
    field("playButtonTap", &UIAudio::playButtonTap);
    field("splashScreen", &UIAudio::splashScreen);
    field("uiPopupIn", &UIAudio::uiPopupIn);
    field("uiPopupOut", &UIAudio::uiPopupOut);
}

void LoadingGame::describe(formats::Fields<LoadingGame>& field) {
    field("makeInIndia", &LoadingGame::makeInIndia);
    field("loadingScreen", &LoadingGame::loadingScreen);
    field("backgroundScreen", &LoadingGame::backgroundScreen);
    field("StorySkipButton", &LoadingGame::StorySkipButton);
    field("uiStory", &LoadingGame::uiStory);
    field("storyTemplate", &LoadingGame::storyTemplate);
    field("loadingText", &LoadingGame::loadingText);
    field("versionDetailsText", &LoadingGame::versionDetailsText);
    field("loadingIndicator", &LoadingGame::loadingIndicator);
    field("activityIndicator", &LoadingGame::activityIndicator);
    field("uiAudio", &LoadingGame::uiAudio);
    field("cloudTost", &LoadingGame::cloudTost);
}

void LoadingGame::PlayLocationAudio(const engine::Ref<engine::AudioSource>& source, const engine::AudioClip& clip,
                                    bool loop) {
    ckAudioController::PlayLocationAudio(source, clip, loop);
}

void LoadingGame::onCreate() {
    instance = this;
    uiAudioSource = object().get<engine::AudioSource>();
}

// Wires the answers the gate waits for. The permission event is raised by this class's own
// showSplash(); the remote, sign-in and cloud events can also come from giveUpWaiting().
void LoadingGame::onEnable() {
    listen(Events::onPermissionCompleted, &LoadingGame::OnPermissonCheck);
    listen(Events::onRemoteDataFetchProcess, &LoadingGame::OnRemoteDataFetch);
    listen(Events::onGPGSignInSucess, &LoadingGame::OnGooglePlaySignInSucess);
    listen(Events::onGPGSignInFailed, &LoadingGame::OnGooglePlaySignInFailed);
    listen(Events::onCloudDataSyncCheck, &LoadingGame::OnCloudDataSyncCheck);
    listen(Events::onStorageDataCheck, &LoadingGame::OnStorageDataFetch);
    listen(Events::onStoryComplete, &LoadingGame::OnStoryCompleted);
}

void LoadingGame::start() {
    versionDetailsText->setText("V." + platform::services().device.appVersion);
    loadingText->setText("");
    // Writes the preference back as it was read, so the key exists from here on even if it had
    // never been stored.
    platform::services().preferences.setInt(giveSignInKey, giveSignIn());
    // Has to come before the next line, which reads the player's record.
    DataLoaderController::instance().LoadData();
    ckGameController::isExistingUser = ckGameController::playerDaya->isStoryPlayed;
    // The remote values are fetched once a run, so a restart must not wait for them.
    isRemoteCheck = analytics().isFirebaseAnalyticsEnabled || ckFireCompleteTask::instance->isREmoteAllowed;

    startRoutine(showSplash());
    // Runs independently of the splash routine, so a launch that hears no answers still moves on.
    invoke(&LoadingGame::giveUpWaiting, watchdogSeconds);
}

engine::Routine LoadingGame::showSplash() {
    // Its backdrop is large, and is better decoded while the splash shows than in the frame that swaps them.
    engine::readyAhead(*loadingScreen);
    co_await engine::seconds(splashSeconds);
    makeInIndia->setActive(false);
    PlayLocationAudio(uiAudioSource, uiAudio.splashScreen, true);
    loadingScreen->setActive(true);
    loadingText->setText("Loading Levels");
    Events::onPermissionCompleted.raise();
    loadingText->setText("Checking for Permission");
}

// When the player is not to be signed in, or is offline, no sign-in or cloud answer will follow,
// so both flags are set here. With a preference of -1, for instance, the gate then waits for the
// remote values alone.
void LoadingGame::OnPermissonCheck() {
    ckGameController::playerDaya->isPermissionChecked = true;
    DataLoaderController::instance().Save();
    loadingIndicator->setActive(true);

    if (giveSignIn() >= 0 && ThirdPartyController::CheckInternetAvailibilty()) {
        UserAuthenticationManager::instance->StartAuthentication();
        loadingText->setText("Checking for Google Play Sign In");
    } else {
        isGoogleCheck = true;
        isCloudSyncCheck = true;
        ckGameController::playerDaya->isLogedInGPS = false;
        report("Loading Game");
    }
}

void LoadingGame::OnRemoteDataFetch() {
    isRemoteCheck = true;
    report("Levels Loaded");
}

// Leaves isCloudSyncCheck as it is: after a sign-in the gate still waits for the cloud event.
void LoadingGame::OnGooglePlaySignInSucess() {
    isGoogleCheck = true;
    clearStoryFirstTimeFlag();
    report("Google Play Sign In Complete");
}

// Without a sign-in there is no cloud comparison to wait for, so this one answer settles two
// flags.
void LoadingGame::OnGooglePlaySignInFailed() {
    isGoogleCheck = true;
    isCloudSyncCheck = true;
    clearStoryFirstTimeFlag();
    report("Google Play Sign In failed");
}

void LoadingGame::OnCloudDataSyncCheck() {
    isCloudSyncCheck = true;
    report("Saved Data Loaded");
}

// isGateOpen() does not ask for this flag, so the event changes the status line and prompts
// another look but cannot hold the player.
void LoadingGame::OnStorageDataFetch() {
    isStorageCheck = true;
    report("Loading Kitchen");
}

void LoadingGame::report(std::string status) {
    loadingText->setText(std::move(status));
    invoke(&LoadingGame::FinalCheck, beatSeconds);
}

// Several reports may each schedule this call. The flag is not set back, so one waitForGate() runs
// for the life of the component and the later calls only log.
void LoadingGame::FinalCheck() {
    engine::log("Loading gate: sign-in {}, remote values {}, cloud {}, storage {}, GiveSignin {}", isGoogleCheck,
                isRemoteCheck, isCloudSyncCheck, isStorageCheck, giveSignIn());
    if (!std::exchange(finalCheckCouroutineIsRunning, true)) {
        startRoutine(waitForGate());
    }
}

// Polls because it is started just once and the first report seldom completes the gate. If sign-in
// fails at 2 s and the remote values come at 5 s, it starts at about 2.1 s, looks every 0.1 s and
// goes on shortly after 5 s.
engine::Routine LoadingGame::waitForGate() {
    co_await engine::nextFrame();
    while (!isGateOpen()) {
        co_await engine::seconds(beatSeconds);
    }
    loadingIndicator->setActive(false);
    if (ckGameController::playerDaya->isStoryPlayed) {
        loadingText->setText("Loading Game");
        invoke(&LoadingGame::LoadGame, beatSeconds);
    } else {
        loadingText->setText("");
        // A launch without sign-in passes through neither sign-in handler, so the flag is cleared
        // here too; a repeat saves nothing.
        clearStoryFirstTimeFlag();
        invoke(&LoadingGame::startStory, beatSeconds);
    }
}

// Raises the events instead of setting the flags, so that the handlers also run report(), which
// starts waitForGate() if nothing had reported before. Each event is tested for separately: if
// only the remote values are late, only theirs is raised.
void LoadingGame::giveUpWaiting() {
    if (isGateOpen()) {
        return;
    }
    engine::logWarning("The loading gate gave up waiting");
    loadingText->setText("Loading Game");
    if (!isGoogleCheck) {
        Events::onGPGSignInSucess.raise();
    }
    if (!isRemoteCheck) {
        Events::onRemoteDataFetchProcess.raise();
    }
    if (!isCloudSyncCheck) {
        Events::onCloudDataSyncCheck.raise();
    }
}

void LoadingGame::startStory() {
    // Placed beside the backdrop, not inside it, so hiding the backdrop below does not hide the
    // story.
    storyPanel = storyTemplate.instantiate(backgroundScreen->parent());
    storyPanel->get<ckMainStory>().PlayStory();
    uiStory->object().setActive(true);
    UIStory::StartStoryText();
    backgroundScreen->setActive(false);
}

// The flag lets the end of the story count once. It is also set by SkipStory(), so an end event
// that arrives after a skip is ignored.
void LoadingGame::OnStoryCompleted() {
    if (std::exchange(isStoryOver, true)) {
        return;
    }
    ckGameController::playerDaya->isStoryPlayed = true;
    DataLoaderController::instance().Save();
    SkipStory();
}

// Reached directly or through OnStoryCompleted(). The panel is empty until startStory() has run,
// hence the test; stopping it also cancels the wait that would raise the end event.
void LoadingGame::SkipStory() {
    isStoryOver = true;
    analytics().setScreenEvent(Screens::Story_Skipped);
    if (storyPanel) {
        storyPanel->get<ckMainStory>().stop();
    }
    // One source plays both the splash loop and the story's music, so this silences either.
    uiAudioSource->stop();
    ckGameController::playerDaya->isStoryPlayed = true;
    openGameScene();
}

void LoadingGame::LoadGame() {
    // Also writes what changed since the last save, such as the sign-in state cleared in
    // OnPermissonCheck().
    DataLoaderController::instance().Save();
    loadingText->setText("");
    openGameScene();
    ThirdPartyController::Instance()->StartRecording();
}

void LoadingGame::openGameScene() {
    uiStory->object().setActive(false);
    StorySkipButton->setActive(false);
    makeInIndia->setActive(false);
    activityIndicator->setActive(true);
    engine::loadScene("Game");
}

}  // namespace zestora
