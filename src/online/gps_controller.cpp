/*
 * Signs the player in to the game services and keeps the local record and the cloud slot in step.
 * Control runs through callbacks: a sign-in leads to LoadCloudData, which opens the slot, then to
 * readSlot and CompareLocalandCloudData, which picks a record and sets isSyncCompleted. Until that
 * flag is set, attemptUpload sends nothing. A refused sign-in, a failed opening or reading and a
 * finished comparison all end in finishSyncCheck, which releases the loading gate or takes down
 * the spinner.
 */
#include "online/gps_controller.h"

#include "analytics/analytics_manager.h"
#include "core/config/remote_store.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/ports/screens.h"
#include "core/save/data_loader.h"
#include "engine/engine.h"
#include "formats/files.h"
#include "online/cloud_toast.h"
#include "online/online_screens.h"
#include "online/third_party_controller.h"
#include "platform/services.h"
#include "ui/menus/loading_game.h"

namespace zestora {
namespace {

constexpr const char* slotName = "SaveZestora";
// A record with this userID belongs to no account yet, so the comparison never treats it as
// foreign.
constexpr std::string_view noAccount = "User01";
constexpr std::string_view dailyDataFile = "DailyData";
constexpr std::string_view rewardOnIntroKey = "GiveGPGSSignInRewardOnIntro";

/// The slot's details want a played time, and we keep none: 1 day, 2 hours and 30 seconds.
constexpr formats::TimeSpan playedTime{26 * formats::TimeSpan::ticksPerHour + 30 * formats::TimeSpan::ticksPerSecond};

/// What "GiveSignin" says; the loading gate tries a sign-in unless it is negative.
enum SignInWish { Refused = -1, Open = 0, Granted = 1 };

platform::Cloud& cloud() {
    return platform::services().cloud;
}

formats::Preferences& preferences() {
    return platform::services().preferences;
}

PlayerData& player() {
    return *ckGameController::playerDaya;
}

/// Releases whoever waits for the comparison.
void finishSyncCheck() {
    if (onlineScreens::isLoadingScene()) {
        Events::onCloudDataSyncCheck.raise();
    } else {
        ports::screens().showLoadingSpinner(false);
    }
}

void replaceRecord(std::shared_ptr<PlayerData> record) {
    // Stamped before the save; otherwise the next comparison would take the record for another
    // account's.
    record->userID = cloud().playerId();
    ckGameController::replacePlayerData(std::move(record));
    DataLoaderController::instance().Save();
    // Outside the loading scene the player is asked to restart, and the wish goes back to Open,
    // which still lets the loading gate try a sign-in.
    if (!onlineScreens::isLoadingScene()) {
        onlineScreens::showRestartNotice();
        ports::screens().showLoadingSpinner(false);
        preferences().setInt(LoadingGame::giveSignInKey, Open);
    }
}

// Leaves a mark that onCommitted looks for after an upload. No mark is set when the incentive is
// off or the reward was already given.
void noteSignInReward() {
    if (ckFireCompleteTask::instance->isGPGSIncentiviseOn && preferences().getInt("IsGPGSSignInRewardGiven") == 0) {
        preferences().setInt(rewardOnIntroKey, 1);
    }
}

// Stores the refusal, so that the loading gate stops trying by itself. Outside the loading scene
// the player is told only after asking for the sign-in; an automatic one fails quietly.
void onSignInRefused(platform::SignIn who) {
    preferences().setInt(LoadingGame::giveSignInKey, Refused);
    if (onlineScreens::isLoadingScene()) {
        Events::onGPGSignInFailed.raise();
    } else if (who == platform::SignIn::ByPlayer) {
        onlineScreens::showSignInRefused();
    }
    finishSyncCheck();
    analytics().setScreenEvent(Screens::Google_SignIn_Failed);
}

void onCommitted(bool ok) {
    if (!ok) {
        engine::logError("The cloud save could not be written");
    } else if (!onlineScreens::isLoadingScene() && preferences().getInt(rewardOnIntroKey) == 1) {
        Events::onGPGSignInRewardUpdate.raise();
    }
}

}  // namespace

ckGpsController& ckGpsController::instance() {
    return engine::shared<ckGpsController>();
}

void ckGpsController::StartGPSController() {
    if (ThirdPartyController::CheckInternetAvailibilty()) {
        cloud().activate();
    }
}

bool ckGpsController::CheckUserLoggedIn() {
    return cloud().signedIn();
}

std::string ckGpsController::getUserID() {
    return cloud().playerId();
}

void ckGpsController::AuthenticateUserForGPS(SignIn who) {
    // The callback keeps a bare pointer to this controller, which therefore has to outlive the
    // sign-in.
    cloud().signIn(who, [this, who](bool ok) {
        if (ok) {
            onSignedIn();
        } else {
            onSignInRefused(who);
        }
    });
}

void ckGpsController::onSignedIn() {
    player().isLogedInGPS = true;
    LoadCloudData();
    preferences().setInt(LoadingGame::giveSignInKey, Granted);
    analytics().SetOnGPG_Sign_In_Success();
    if (onlineScreens::isLoadingScene()) {
        noteSignInReward();
        onlineScreens::setLoadingText("Checking for Cloud Data");
        Events::onGPGSignInSucess.raise();
    } else {
        onlineScreens::refreshSignInSwitch();
    }
}

void ckGpsController::LoadCloudData() {
    if (!CheckUserLoggedIn()) {
        DataLoaderController::instance().LoadData();
        return;
    }
    // The slot has to be open before it is read, and SaveDataToCloud later relies on this same
    // opening.
    cloud().open(slotName, [this](bool ok) {
        if (ok) {
            readSlot();
        } else {
            finishSyncCheck();
        }
    });
}

void ckGpsController::readSlot() {
    cloud().read(slotName, [this](bool ok, const std::string& bytes) {
        if (ok) {
            CompareLocalandCloudData(bytes);
        } else {
            finishSyncCheck();
        }
    });
}

void ckGpsController::CompareLocalandCloudData(const std::string& bytes) {
    // Worked out before any branch runs, because replaceRecord overwrites the userID. A record of
    // account A is foreign under account B; one still marked noAccount is not.
    const bool isForeign = player().userID != noAccount && player().userID != getUserID();
    cloudData = bytes.empty() ? nullptr : CKUtils::ckUtils::ByteToObject(bytes);
    // Set ahead of the branches, since startAfreshForAccount uploads through attemptUpload, which
    // sends nothing without it.
    isSyncCompleted = true;

    if (bytes.empty() && isForeign) {
        // The new account has no copy of its own, so it begins with an empty record instead of
        // inheriting the progress of the previous account.
        startAfreshForAccount();
    } else if (!cloudData) {
        engine::log("The cloud copy is {}", bytes.empty() ? "empty" : "unreadable");
    } else if (isForeign) {
        // The save counters are not compared here: they count the saves of two different players.
        loadCloudDataToLocal();
    } else if (player().fileID < cloudData->fileID) {
        // With fileID 12 here and 15 in the cloud, the cloud copy is taken. With 15 on both sides
        // the last branch runs and the local record stays.
        if (onlineScreens::isLoadingScene() && cloudToastScript::instance) {
            cloudToastScript::instance->Show();
        }
        loadCloudDataToLocal();
    } else {
        // The local record now belongs to this account, so a later sign-in with another one will
        // find it foreign.
        player().userID = getUserID();
    }
    finishSyncCheck();
}

void ckGpsController::startAfreshForAccount() {
    replaceRecord(std::make_shared<PlayerData>());
    useLocalData();
}

void ckGpsController::loadCloudDataToLocal() {
    // Null when nothing was read, when the slot was empty or unreadable, and after leaveAccount;
    // the player's record then stays as it is.
    if (!cloudData) {
        ports::screens().showLoadingSpinner(false);
        return;
    }
    isSyncCompleted = true;
    // The pointer is shared, so the userID is stamped on the very object that cloudData holds.
    replaceRecord(cloudData);
}

void ckGpsController::goWithLocalData() {
    isSyncCompleted = true;
    attemptUpload();
}

void ckGpsController::attemptUpload(const platform::Cloud::Done& committed) {
    // Raised even if nothing is sent, so that progress made offline counts as newer. From 15 on
    // both sides, two attempts offline give 17 here, which beats the cloud's 15 at the next
    // comparison.
    ++player().fileID;
    if (isSyncCompleted && CheckUserLoggedIn() && ThirdPartyController::CheckInternetAvailibilty()) {
        SaveDataToCloud(committed);
    } else if (committed) {
        // Answers at once, so signOut hears of an upload that was never started.
        committed(false);
    }
}

void ckGpsController::SaveDataToCloud(const platform::Cloud::Done& committed) {
    // The comparison has opened the slot. Waiting for another opening would lose the upload made at the quit.
    const std::string description = "Saved game at " + engine::now().format("yyyy-MM-dd HH:mm:ss");
    // The callback copies `committed`, because the caller's object may be gone by the time the
    // answer comes.
    cloud().commit(slotName, CKUtils::ckUtils::GetByteArray(player()), description, playedTime, [committed](bool ok) {
        onCommitted(ok);
        if (committed) {
            committed(ok);
        }
    });
    // Raised without looking at the result of the commit, so whoever waits for the comparison is
    // not tied to the upload's success.
    Events::onCloudDataSyncCheck.raise();
}

void ckGpsController::signOut() {
    attemptUpload([this](bool ok) {
        if (ok) {
            leaveAccount();
        } else {
            onlineScreens::showNoConnection();
        }
    });
}

// Clearing the flag and the cloud copy makes the next account go through its own comparison before
// anything is uploaded. The files must go before the loading scene starts, since that scene reads
// the save file and would bring the old record back.
void ckGpsController::leaveAccount() {
    cloud().signOut();
    player().isLogedInGPS = false;
    isSyncCompleted = false;
    cloudData.reset();
    onlineScreens::refreshSignInSwitch();
    deleteSavedFiles();
    preferences().setInt(LoadingGame::giveSignInKey, Open);
    engine::loadScene(LoadingGame::sceneName);
}

void ckGpsController::deleteSavedFiles() {
    for (const std::string_view name : {DataLoaderController::dataFilename, dailyDataFile}) {
        // Each file has its own try, so a failure on the first does not keep the second from being
        // deleted.
        try {
            formats::removeFile(platform::services().dataFolder.file(name));
        } catch (const formats::Error& error) {
            engine::logError("CATCH DELETE :: {}", error.what());
        }
    }
}

void ckGpsController::ResetPlayerData() {
    cloud().open(slotName, [](bool ok) {
        // If the slot cannot be opened, the cloud copy stays and nobody is told.
        if (ok) {
            cloud().remove(slotName);
        }
    });
}

void ckGpsController::PostToLeaderBoard(int score, const std::string& leaderboardId) {
    if (CheckUserLoggedIn()) {
        cloud().reportScore(leaderboardId, score, [](bool ok) { engine::log("Score posted: {}", ok); });
    }
}

void ckGpsController::UnlockAchievement(const std::string& achievementId) {
    constexpr double complete = 100;
    if (CheckUserLoggedIn()) {
        cloud().reportProgress(achievementId, complete, [](bool ok) { engine::log("Achievement unlocked: {}", ok); });
    }
}

void ckGpsController::ShowLeaderBoard() {
    if (CheckUserLoggedIn()) {
        cloud().showLeaderboards();
    } else {
        // This only starts the sign-in; the leaderboards do not open by themselves afterwards.
        AuthenticateUserForGPS(SignIn::ByPlayer);
    }
}

void ckGpsController::ShowAchievements() {
    if (CheckUserLoggedIn()) {
        cloud().showAchievements();
    } else {
        AuthenticateUserForGPS(SignIn::ByPlayer);
    }
}

void ckGpsController::toggleSignIn() {
    if (CheckUserLoggedIn()) {
        signOut();
    } else {
        AuthenticateUserForGPS(SignIn::ByPlayer);
    }
}

}  // namespace zestora
