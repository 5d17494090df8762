/*
 * Signs in to a cloud kept in a folder and checks its slots across several launches. The helpers
 * turn the callbacks into return values: they ask, step one frame and hand back the answer. The
 * cloud folder belongs to the fixture, so it outlives the restarts that stand for new launches.
 */
#include "formats/files.h"
#include "support/services_test.h"

namespace {

using platform::services;
using platform::SignIn;

class Cloud : public support::ServicesTest {
protected:
    Cloud() { launch("tamsi"); }

    void launch(const std::string& account) {
        // The account is set after the restart, on the settings of the new services.
        restartServices();
        services().settings.cloud = {account, cloudFolder.file("cloud")};
    }

    // The answer must not come within the call, and value() throws if the frame brought none.
    template <class Ask>
    bool answerTo(Ask ask) {
        std::optional<bool> answer;
        ask([&](bool ok) { answer = ok; });
        EXPECT_FALSE(answer);
        step();
        return answer.value();
    }

    bool signIn(SignIn who = SignIn::Automatic) {
        // Signing in without this is refused, as a test below shows.
        services().cloud.activate();
        return answerTo([&](auto done) { services().cloud.signIn(who, done); });
    }

    bool commit(const std::string& bytes) {
        return answerTo([&](auto done) { services().cloud.commit("Save", bytes, "Saved game", {}, done); });
    }

    std::optional<std::string> read() {
        // Three outcomes stay distinct: the initial text if the callback never came, nullopt for a
        // failure, and an empty string for a slot without a save.
        std::optional<std::string> result = "no answer";
        services().cloud.read("Save", [&](bool ok, auto bytes) { result = ok ? std::optional(bytes) : std::nullopt; });
        step();
        return result;
    }

    support::TemporaryFolder cloudFolder;
};

TEST_F(Cloud, EachAccountKeepsItsOwnSlotAndACommitSurvivesQuitting) {
    ASSERT_TRUE(signIn());
    EXPECT_EQ(services().cloud.playerId(), "tamsi");
    EXPECT_EQ(read(), "");
    // No frame passes between the commit and the look at the file, so the bytes must be on the
    // disk when the call returns.
    services().cloud.commit("Save", "progress", "Saved game", {}, {});
    EXPECT_EQ(cloudFolder.read("cloud/tamsi/Save"), "progress");

    launch("dadi");
    ASSERT_TRUE(signIn());
    EXPECT_EQ(read(), "");

    launch("tamsi");
    ASSERT_TRUE(signIn());
    EXPECT_EQ(read(), "progress");
    services().cloud.remove("Save");
    EXPECT_EQ(read(), "");
}

TEST_F(Cloud, SignInIsRefusedUnactivatedOfflineAndForNamesThatLeaveTheFolder) {
    EXPECT_FALSE(answerTo([](auto done) { services().cloud.signIn(SignIn::ByPlayer, done); }));
    services().settings.network.offline = true;
    EXPECT_FALSE(signIn());
    for (const char* account : {"", "..", "../other", "/root"}) {
        launch(account);
        EXPECT_FALSE(signIn()) << account;
        EXPECT_FALSE(commit("progress"));
    }
    // The refused names have left no folder behind.
    EXPECT_TRUE(formats::listFolder(cloudFolder.path()).empty());
}

TEST_F(Cloud, ASignOutLastsUntilThePlayerSignsInAgain) {
    ASSERT_TRUE(signIn());
    services().cloud.signOut();
    EXPECT_FALSE(read());
    // The sign-out is remembered beyond the restart. An automatic sign-in respects it, and one by
    // the player lifts it for later launches too.
    launch("tamsi");
    EXPECT_FALSE(signIn(SignIn::Automatic));
    EXPECT_TRUE(signIn(SignIn::ByPlayer));
    launch("tamsi");
    EXPECT_TRUE(signIn(SignIn::Automatic));
}

TEST_F(Cloud, ABrokenFolderIsAFailureAndNotAnEmptySlot) {
    ASSERT_TRUE(signIn());
    cloudFolder.write("cloud/tamsi", "a file where the account's folder belongs");
    EXPECT_FALSE(commit("progress"));
    // This tests the optional and not its text, so an empty slot reported here would fail.
    EXPECT_FALSE(read());
}

}  // namespace
