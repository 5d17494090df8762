/*
 * Implements the player's cloud account on a plain folder, with one file per slot and a details
 * file beside it. A sign-in sets `account`, which serves both as the signed-in flag and as part of
 * each path. Slot calls pass through canUse, do their file work at once and leave only the answer
 * for later. A refused request is still answered with false, unless the service is set to Silent.
 */
#include "platform/cloud.h"

#include "formats/files.h"
#include "formats/json.h"
#include "formats/preferences.h"
#include "platform/answer.h"
#include "platform/connectivity.h"
#include "platform/writing.h"

#include <sys/stat.h>

#include <cerrno>

namespace platform {
namespace {

constexpr std::string_view signedOutKey = "CloudSignedOut";
// 16 << 20 is 16,777,216 bytes, the limit handed to readFile for a slot.
constexpr std::size_t maxSlotBytes = 16 << 20;

/// Lies beside a slot, for whoever looks into the folder.
struct SlotDetails {
    std::string description;
    formats::TimeSpan playedTime;

    static void describe(formats::Fields<SlotDetails>& field) {
        field("description", &SlotDetails::description);
        field("playedSeconds", &SlotDetails::playedTime);
    }
};

/// Stricter than "does not exist": a slot that cannot be looked at must not pass for an empty one.
bool wasNeverWritten(const std::string& path) {
    struct stat status {};
    // A missing parent folder gives ENOENT as well, so a new account's slots count as never
    // written. Other errors, such as a denied permission, return false and leave the outcome to
    // readFile.
    return ::stat(path.c_str(), &status) != 0 && errno == ENOENT;
}

class FolderCloud final : public Cloud {
public:
    FolderCloud(const Settings::Cloud& settings, const Connectivity& connectivity, formats::Preferences& preferences)
        : settings(settings), connectivity(connectivity), preferences(preferences) {}

    void activate() override { activated = true; }

    void signIn(SignIn who, Done done) override {
        // The key lives in the preferences, so a sign-out keeps blocking automatic sign-ins until
        // the player asks for one.
        const bool wanted = who == SignIn::ByPlayer || !preferences.hasKey(signedOutKey);
        // The account name must be plain because pathOf uses it as a folder name.
        const bool granted =
            activated && wanted && isWorking() && !settings.folder.empty() && formats::isPlainName(settings.account);
        if (granted) {
            // Posted before the reply, so that `done` finds the account signed in. Until then
            // signedIn stays false, even though the request is granted.
            engine::post([this] {
                account = settings.account;
                preferences.deleteKey(signedOutKey);
            });
        }
        reply(std::move(done), granted);
    }

    void signOut() override {
        // Only leaving a real session is remembered; a call while signed out does not block the
        // automatic sign-in.
        if (signedIn()) {
            preferences.setInt(signedOutKey, 1);
        }
        account.clear();
    }

    bool signedIn() const override { return !account.empty(); }
    std::string playerId() const override { return account; }

    // Only checks that the slot may be used; no file is created or read.
    void open(const std::string& slot, Done done) override { reply(std::move(done), canUse(slot)); }

    void read(const std::string& slot, std::function<void(bool, const std::string&)> done) override {
        std::optional<std::string> bytes;
        if (canUse(slot)) {
            // Keeps two cases apart: a slot never written gives an empty string and ok, while a
            // failed read leaves no value and answers false.
            bytes = wasNeverWritten(pathOf(slot)) ? "" : formats::readFile(pathOf(slot), maxSlotBytes);
        }
        reply(std::move(done), bytes.has_value(), bytes.value_or(""));
    }

    void commit(const std::string& slot, const std::string& bytes, const std::string& description,
                formats::TimeSpan playedTime, Done done) override {
        const auto write = [&] {
            // The details go first, so the slot itself is the last thing to change.
            formats::replaceFile(detailsOf(slot), formats::toJson(SlotDetails{description, playedTime}));
            formats::replaceFile(pathOf(slot), bytes);
        };
        // The write is over before the answer is posted. If canUse refuses, nothing is written.
        reply(std::move(done), canUse(slot) && tryWriting(write));
    }

    void remove(const std::string& slot) override {
        if (canUse(slot)) {
            tryWriting([&] {
                formats::removeFile(pathOf(slot));
                formats::removeFile(detailsOf(slot));
            });
        }
    }

    void reportScore(const std::string& leaderboard, int score, Done done) override {
        engine::log("Leaderboard {}: score {}", leaderboard, score);
        // The score goes no further than the log; the answer reflects only the sign-in and the
        // service's state.
        reply(std::move(done), signedIn() && isWorking());
    }

    void reportProgress(const std::string& achievement, double percent, Done done) override {
        engine::log("Achievement {}: {} %", achievement, percent);
        reply(std::move(done), signedIn() && isWorking());
    }

    void showLeaderboards() override { engine::log("A cloud folder has no leaderboards to show"); }
    void showAchievements() override { engine::log("A cloud folder has no achievements to show"); }

private:
    bool isWorking() const { return connectivity.reachable() && settings.behaviour == Behaviour::Normal; }
    bool canUse(const std::string& slot) const { return signedIn() && isWorking() && formats::isPlainName(slot); }

    // Folder "saves", account "player1" and slot "main" give "saves/player1/main", with details in
    // "saves/player1/main.json".
    std::string pathOf(const std::string& slot) const { return settings.folder + '/' + account + '/' + slot; }
    std::string detailsOf(const std::string& slot) const { return pathOf(slot) + ".json"; }

    template <class Callback, class... Values>
    void reply(Callback done, Values... values) const {
        answerAs(settings.behaviour, std::move(done), std::move(values)...);
    }

    const Settings::Cloud& settings;
    const Connectivity& connectivity;
    formats::Preferences& preferences;
    bool activated = false;
    std::string account;  ///< empty while signed out
};

}  // namespace

std::unique_ptr<Cloud> makeFolderCloud(const Settings::Cloud& settings, const Connectivity& connectivity,
                                       formats::Preferences& preferences) {
    return std::make_unique<FolderCloud>(settings, connectivity, preferences);
}

}  // namespace platform
