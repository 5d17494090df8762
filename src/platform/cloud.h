#pragma once

#include "platform/settings.h"

#include <functional>
#include <memory>

namespace formats {
class Preferences;
}

namespace platform {

class Connectivity;

/// Who asks for a sign-in. Once the player has signed out, only the player can sign in again.
enum class SignIn { Automatic, ByPlayer };

/// The player's account and its saved games. Slot operations fail while signed out or offline.
class Cloud {
public:
    using Done = std::function<void(bool ok)>;

    virtual ~Cloud() = default;

    virtual void activate() = 0;
    /// Refused before `activate`, offline, and when there is no account.
    virtual void signIn(SignIn who, Done done) = 0;
    virtual void signOut() = 0;
    virtual bool signedIn() const = 0;
    /// Empty while signed out.
    virtual std::string playerId() const = 0;

    virtual void open(const std::string& slot, Done done) = 0;
    /// A slot that was never written reads as empty bytes.
    virtual void read(const std::string& slot, std::function<void(bool ok, const std::string& bytes)> done) = 0;
    /// Replaces the slot wholly or not at all, even if the game quits before the answer.
    virtual void commit(const std::string& slot, const std::string& bytes, const std::string& description,
                        formats::TimeSpan playedTime, Done done) = 0;
    virtual void remove(const std::string& slot) = 0;

    virtual void reportScore(const std::string& leaderboard, int score, Done done) = 0;
    virtual void reportProgress(const std::string& achievement, double percent, Done done) = 0;
    virtual void showLeaderboards() = 0;
    virtual void showAchievements() = 0;
};

/// Keeps each account's slots in a sub-folder of the cloud folder. Leaderboards and achievements are only logged.
std::unique_ptr<Cloud> makeFolderCloud(const Settings::Cloud& settings, const Connectivity& connectivity,
                                       formats::Preferences& preferences);

}  // namespace platform
