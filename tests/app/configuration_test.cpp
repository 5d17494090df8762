/*
 * Launches the whole game with a remote configuration from a file or a loopback server and checks
 * whether its values reach the game. Two values serve as probes, the tip and one price in the
 * market. The tests differ in how the answer arrives: whole, late, cut short, malformed or not at
 * all.
 */
#include "core/game/game_controller.h"
#include "drive/screen.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace zestora {
namespace {

using Reply = support::LoopbackServer::Reply;

constexpr int defaultTip = 50;
constexpr int servedTip = 30;
// The empty upgrades hold their places, so the price of 137 lands on the second of ten.
const std::string served = R"({"TipPercentage": 30, "CuisineAppliances": {"ApplianceNorthern": [
    {"upgrades": [{}, {"icost": 137}, {}, {}, {}, {}, {}, {}, {}, {}]}]}})";

/// The whole game, launched with a remote configuration.
class Configuration : public support::GameTest {
protected:
    void launchWith(const std::string& address) {
        // The long timeout keeps a slow reply's request open until the test finishes it.
        play(fmt::format(R"(settings {{"remoteConfig": {{"address": "{}"}}, "network": {{"timeoutSeconds": 600}}}})",
                         address));
        playHome("north 3");
    }

    void launchWith(Reply reply) {
        server.serve("/config.json", std::move(reply));
        launchWith(server.address("/config.json"));
    }

    // Leaves the market open on the appliance tab.
    bool marketShowsServedPrice() {
        include("open_market");
        play("tap ApplianceTab\nwait 1");
        return drive::isPresent("137");
    }

    static int tip() { return ckGameController::controller->tipValue; }
    static bool isRequestOpen() { return platform::services().http.busy(); }

    support::LoopbackServer server;
};

TEST_F(Configuration, AFileChangesTheGame) {
    const support::TemporaryFolder folder;
    launchWith("file://" + folder.write("config.json", served));
    EXPECT_EQ(tip(), servedTip);
    EXPECT_TRUE(marketShowsServedPrice());
}

TEST_F(Configuration, AServerChangesTheGameUntilItServesSomethingElseThatIsSound) {
    launchWith(Reply{served});
    EXPECT_EQ(tip(), servedTip);
    EXPECT_TRUE(marketShowsServedPrice());

    playthrough.quit();
    // A broken answer does not bring back the default of 50: the last sound one still holds after
    // a new launch.
    launchWith(Reply{"{broken"});
    EXPECT_EQ(tip(), servedTip);
}

TEST_F(Configuration, ASlowAnswerIsNotWaitedForAndComesTooLateToCount) {
    launchWith(Reply{.body = served, .delivery = Reply::Delivery::Slow});
    ASSERT_TRUE(isRequestOpen());

    server.finishSlowReplies();
    ASSERT_TRUE(playthrough.waitUntil([] { return !isRequestOpen(); }, 600));
    EXPECT_EQ(tip(), defaultTip);
    EXPECT_FALSE(marketShowsServedPrice());
    // Even after the late answer has arrived, the configuration itself still gives the default.
    EXPECT_EQ(platform::services().remoteConfig.integer("TipPercentage"), defaultTip);
}

TEST_F(Configuration, ASilentOversizedCutOrMalformedAnswerLeavesTheDefaults) {
    // Blanks after the JSON keep it valid, so only the size of 5 MiB can rule this answer out.
    const std::string padding(std::size_t{5} << 20, ' ');
    for (const Reply& reply :
         {Reply{.delivery = Reply::Delivery::Silent}, Reply{served + padding},
          Reply{.body = served + std::string(500, ' '), .delivery = Reply::Delivery::Cut}, Reply{served + "}"}}) {
        launchWith(reply);
        EXPECT_EQ(tip(), defaultTip) << reply.body.size();
        playthrough.quit();
    }
    // One request for each of the four launches, so none was repeated.
    EXPECT_EQ(server.requests().size(), 4u);
}

}  // namespace
}  // namespace zestora
