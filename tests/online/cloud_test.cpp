/*
 * Tests how a phone's saved record and the cloud's copy are brought together at launch, on signing
 * in or out and in the warning popup. Phones are playthroughs with separate data folders and one
 * shared cloud folder; usePhone() quits one and takes up the next. prepare() plants a record
 * before launch(), and fillCloud() lets a second phone leave its own in the slot. Coins tell which
 * record won, in memory, on disk or in the cloud, while fileID is the counter that decides which
 * one is ahead.
 */
#include "core/game/game_controller.h"
#include "core/save/data_loader.h"
#include "drive/screen.h"
#include "drive/script.h"
#include "engine/engine.h"
#include "formats/files.h"
#include "online/gps_controller.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace zestora {
namespace {

/// Records are told apart by their coins.
constexpr int localCoins = 111;
constexpr int cloudCoins = 222;
constexpr int freshCoins = 1000;

constexpr const char* slot = "cloud/tamsi/SaveZestora";

class Cloud : public ::testing::Test {
protected:
    /// Quits the phone in use and takes up another: a data folder of its own, and the shared cloud folder.
    void usePhone(const std::string& name, const std::string& account = "tamsi") {
        if (phone) {
            // The old phone has to quit before it is replaced, so that whatever it saves on the
            // way out is in the shared folder for the next one.
            phone->quit();
        }
        phone.emplace(drive::LaunchOptions{.dataFolder = folder.file(name)});
        phone->options.settings.push_back(
            fmt::format(R"({{"cloud":{{"account":"{}","folder":"{}"}}}})", account, folder.file("cloud")));
    }

    void prepare(int coins, int fileID, std::string_view userID) {
        // The record is built later, when the game asks for it. The lambda copies the view but not
        // the characters, so userID must outlive the phone; the callers pass string literals.
        phone->options.records.push_back([=] {
            return std::string(fmt::format(R"({{"isStoryPlayed":true,"_coins":{},"fileID":{},"userID":"{}"}})", coins,
                                           fileID, userID));
        });
    }

    /// Gets past the story, if the record is a fresh one. The gate must open well within its time-out.
    void launch() {
        phone->game();
        // A failed assertion leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(phone->waitUntil([] { return engine::sceneName() == "Game" || drive::isPresent("Skip"); }, 5));
        if (drive::isPresent("Skip")) {
            play("tap Skip\nwait 1");
        }
    }

    /// Has another phone leave its progress in the cloud. Launching and quitting raise the counter a little.
    void fillCloud(int fileID) {
        usePhone("other");
        prepare(cloudCoins, fileID, "tamsi");
        launch();
        usePhone("own");
    }

    void play(std::string_view script) { drive::Script(*phone).runText(script); }
    void openSettings() { play("until UIHomeScreen/Settings\nwait 1\ntap UIHomeScreen/Settings\nwait 1"); }

    static PlayerData& player() { return *ckGameController::playerDaya; }
    int coinsIn(std::string_view file) const {
        const auto record = CKUtils::ckUtils::ByteToObject(folder.read(file));
        // No record has -1 coins, so a file that cannot be decoded fails each comparison with an
        // expected balance.
        return record ? record->_coins : -1;
    }

    support::TemporaryFolder folder;
    std::optional<drive::Playthrough> phone;
};

// The state of the cloud's slot as seen from the phone: the last three compare its counter with
// the local one.
enum class Slot { Empty, Unreadable, Behind, Level, Ahead };

struct Row {
    const char* name;
    Slot slot;
    const char* localUser;
    int coinsAfter;
    const char* userAfter;
    bool showsToast = false;
};

class Comparison : public Cloud, public ::testing::WithParamInterface<Row> {};

TEST_P(Comparison, AtTheLaunch) {
    const Row& row = GetParam();
    int localFileID = 50;
    if (row.slot == Slot::Empty) {
        usePhone("own");
    } else {
        // Against the local 50, a counter near 90 puts the cloud ahead and one near 10 leaves it
        // behind.
        fillCloud(row.slot == Slot::Ahead ? 90 : 10);
    }
    if (row.slot == Slot::Unreadable) {
        folder.write(slot, folder.read(slot).substr(0, 700));
    } else if (row.slot == Slot::Level) {
        // If the slot holds 12, the local record gets 11, which the launch raises to 12 for an
        // exact tie.
        phone->prepare();
        // The launch's own attempt adds one before the comparison.
        localFileID = CKUtils::ckUtils::ByteToObject(folder.read(slot))->fileID - 1;
    }
    prepare(localCoins, localFileID, row.localUser);
    launch();

    EXPECT_EQ(player()._coins, row.coinsAfter);
    EXPECT_EQ(player().userID, row.userAfter);
    EXPECT_EQ(coinsIn("own/CookingData"), row.coinsAfter);
    EXPECT_EQ(drive::isPresent("CloudToast"), row.showsToast);
    phone->wait(61);
    EXPECT_EQ(coinsIn(slot), row.coinsAfter) << "the minute's upload";
}

// A local record of another account never survives: the cloud's replaces it even with a lower
// counter, and an empty slot leads to a fresh one. For the same user or User01 the higher counter
// wins, and a tie or a broken slot keeps the local record.
INSTANTIATE_TEST_SUITE_P(Cloud, Comparison,
                         ::testing::Values(Row{"EmptySlot", Slot::Empty, "User01", localCoins, "User01"},
                                           Row{"EmptySlotAndAnotherAccount", Slot::Empty, "dadi", freshCoins, "tamsi"},
                                           Row{"HalfWrittenSlot", Slot::Unreadable, "tamsi", localCoins, "tamsi"},
                                           Row{"LocalIsAhead", Slot::Behind, "User01", localCoins, "tamsi"},
                                           Row{"Tie", Slot::Level, "tamsi", localCoins, "tamsi"},
                                           Row{"CloudIsAhead", Slot::Ahead, "User01", cloudCoins, "tamsi", true},
                                           Row{"AnotherAccount", Slot::Behind, "dadi", cloudCoins, "tamsi"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Cloud, ASlotThatCannotBeReadIsNeverOverwrittenAndHoldsNothingUp) {
    // A folder in the slot's place makes reading fail, which must not be taken for an empty slot.
    // If it were, this record of another account would be replaced by a fresh one.
    formats::createFolders(folder.file(slot));
    usePhone("own");
    prepare(localCoins, 5, "dadi");
    launch();
    EXPECT_EQ(player()._coins, localCoins);
    EXPECT_FALSE(ckGpsController::instance().isSyncCompleted);
}

TEST_F(Cloud, AnAccountNameCannotLeadOutOfTheCloudFolder) {
    // Joined to the cloud folder, this name would point to a folder beside it. The listing at the
    // end, taken after quitting, would show that folder.
    usePhone("own", "../outside");
    prepare(localCoins, 5, "User01");
    launch();
    EXPECT_FALSE(ckGpsController::CheckUserLoggedIn());
    phone->quit();
    EXPECT_EQ(formats::listFolder(folder.path()), std::vector<std::string>{"own"});
}

TEST_F(Cloud, SigningOutWaitsForTheCloudToHaveTheRecord) {
    usePhone("own");
    prepare(localCoins, 5, "tamsi");
    launch();
    openSettings();

    formats::removeFolder(folder.file("cloud"));
    // A file where the folder belongs makes the upload fail. The player must then stay signed in
    // with the local record intact, and the same question can be answered again once the file is
    // gone.
    folder.write("cloud", "a file in the folder's place");
    play("tap Options/Account\nwait 1\ntap SignOutQuestion/Yes\nuntil UIPopupInfo/OK 2");
    EXPECT_TRUE(ckGpsController::CheckUserLoggedIn());
    EXPECT_EQ(coinsIn("own/CookingData"), localCoins);

    formats::removeFile(folder.file("cloud"));
    play("wait 1\ntap UIPopupInfo/OK\nwait 1\ntap SignOutQuestion/Yes");
    ASSERT_TRUE(phone->waitUntil([] { return engine::sceneName() == "Loading"; }, 2));
    EXPECT_EQ(coinsIn(slot), localCoins);
    launch();
    EXPECT_FALSE(ckGpsController::CheckUserLoggedIn());
}

class SignInFromSettings : public Cloud, public ::testing::WithParamInterface<int> {};

TEST_P(SignInFromSettings, ReplacesAnotherAccountsRecordAndAsksForARestart) {
    // The parameter is the expected balance and also picks the setup: 222 fills the cloud first,
    // 1000 leaves the slot empty.
    if (GetParam() == cloudCoins) {
        fillCloud(10);
    } else {
        usePhone("own");
    }

    // Being offline at the launch keeps the foreign record in use until the player signs in from
    // the settings, after the network is back.
    phone->options.settings.emplace_back(R"({"network":{"offline":true}})");
    prepare(localCoins, 50, "dadi");
    launch();
    openSettings();
    platform::services().settings.network.offline = false;

    play("tap Options/Account\nuntil CloudNotice/OK 3\nwait 1");
    EXPECT_EQ(player()._coins, GetParam());
    EXPECT_FALSE(player().CuisinData.empty());
    play("tap CloudNotice/OK");
    ASSERT_TRUE(phone->waitUntil([] { return engine::sceneName() == "Loading"; }, 2));
    EXPECT_EQ(coinsIn("own/CookingData"), GetParam());
    phone->wait(10);
}

INSTANTIATE_TEST_SUITE_P(Cloud, SignInFromSettings, ::testing::Values(cloudCoins, freshCoins));

TEST_F(Cloud, TheWarningPopupHoldsTheGameUntilThePlayerHasChosen) {
    fillCloud(10);
    prepare(localCoins, 50, "tamsi");
    launch();
    play("wait 6\nsend CloudSyncWarningPopup DisplyRoot\nwait 1");
    // The popup stops the game's time, and it has to run again after the choice or the game would
    // stay frozen.
    EXPECT_EQ(engine::timeScale(), 0);
    play("tap CloudButtons/No\nuntil LOAD LOCAL DATA 1\ntap LocalButtons/Yes\ngone LOAD LOCAL DATA 1");
    EXPECT_EQ(engine::timeScale(), 1);
    EXPECT_EQ(coinsIn(slot), localCoins);

    // The slot was just overwritten with the local 111, yet choosing the cloud has to give 222.
    // That balance cannot come from reading the slot again, so the popup must work with the cloud
    // record obtained earlier.
    play("wait 1\nsend CloudSyncWarningPopup DisplyRoot\nwait 1\ntap LocalButtons/No\ntap CloudButtons/Yes");
    EXPECT_EQ(player()._coins, cloudCoins);
}

}  // namespace
}  // namespace zestora
