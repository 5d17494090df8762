#pragma once

#include "platform/cloud.h"

#include <memory>
#include <string>

namespace zestora {

struct PlayerData;

/// Sign-in and the cloud save, for the whole run. After a sign-in the local record and the cloud copy are compared
/// once: the higher save counter wins, a tie stays local, and another account's record gives way. Nothing is uploaded
/// before that.
class ckGpsController {
public:
    using SignIn = platform::SignIn;

    static ckGpsController& instance();

    bool isSyncCompleted = false;

    /// Starts the game services; does nothing offline.
    static void StartGPSController();
    static bool CheckUserLoggedIn();
    static std::string getUserID();
    /// After a sign-out, only a sign-in `ByPlayer` succeeds.
    void AuthenticateUserForGPS(SignIn who = SignIn::Automatic);

    /// Raises the save counter, and uploads if the game is online, signed in and in step with the cloud.
    /// `committed` hears whether the cloud now has the record.
    void attemptUpload(const platform::Cloud::Done& committed = {});
    /// Reads the slot and compares; signed out, reloads the save file instead.
    void LoadCloudData();
    /// Makes the cloud copy that was last read the player's record.
    void loadCloudDataToLocal();
    void useLocalData() { attemptUpload(); }
    /// Ends the comparison in favour of the local record.
    void goWithLocalData();

    /// Uploads, and only once the cloud has the record signs out, deletes the local files and restarts the game.
    /// Otherwise it keeps everything and tells the player that there is no connection.
    void signOut();
    /// Signs out when signed in, else signs in.
    void toggleSignIn();
    /// Deletes the cloud copy.
    static void ResetPlayerData();
    /// Deletes this computer's save file and daily challenges; a failure is only logged.
    static void deleteSavedFiles();

    // These act only while signed in; the last two start a sign-in otherwise.
    static void PostToLeaderBoard(int score, const std::string& leaderboardId);
    static void UnlockAchievement(const std::string& achievementId);
    void ShowLeaderBoard();
    void ShowAchievements();

private:
    void onSignedIn();
    void SaveDataToCloud(const platform::Cloud::Done& committed);
    void readSlot();
    void CompareLocalandCloudData(const std::string& bytes);
    void startAfreshForAccount();
    void leaveAccount();

    std::shared_ptr<PlayerData> cloudData;
};

}  // namespace zestora
