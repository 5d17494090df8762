/*
 * Checks rewarded videos, forced interstitials and the two online checks against a simulated ad
 * service and a local server. askForVideo() sends a request whose three callbacks write to
 * answers, so a test can compare which callbacks came, in what order and how often. visit() does
 * the same for interstitials with one letter per attempt. Settings are switched in the middle of a
 * test, and time is then run on until the change has taken effect.
 */
#include "core/ports/screens.h"
#include "engine/input/input.h"
#include "online/ads_data_validator.h"
#include "online/connectivity_monitor.h"
#include "online/internet_checker.h"
#include "online/third_party_controller.h"
#include "support/loopback_server.h"
#include "support/online_test.h"

namespace zestora {
namespace {

using support::Texts;

struct Spinner : ports::ScreensPort {
    void showLoadingSpinner(bool on) override { shown = on; }
    bool shown = false;
};

class Ads : public support::OnlineTest {
protected:
    void SetUp() override {
        launch();
        plug<ports::ScreensPort>(spinner);
    }

    void askForVideo(const std::string& caller = "", PointName placement = PointName::Shop_Screen) {
        // Builds one callback per outcome. The text is joined when the request is made, so a late
        // answer still names the caller it belongs to.
        const auto note = [this, caller](const char* answer) {
            return [this, text = caller + answer] { answers.push_back(text); };
        };
        ThirdPartyController::Instance()->ShowVideoAd(placement, note("closed"), note("completed"), note("failed"));
        stepFrames(4);
    }

    static const platform::AdCard& card() { return platform::services().ads.card(); }

    /// Answers with an "A" for each visit that showed an ad, and a "-" for each other.
    std::string visit(InterstitialPointName point, int times) {
        std::string shown;
        for (int i = 0; i < times; ++i) {
            AdsDataValidator::instance->ShowForcedAds(point);
            shown += card().showing ? 'A' : '-';
            // Closes the card before the next attempt; otherwise an ad left open would be counted
            // again as shown.
            platform::services().ads.closeCard();
            stepFrames(3);
        }
        return shown;
    }

    Spinner spinner;
    Texts answers;
};

TEST_F(Ads, AWatchedVideoPaysOnceEvenInAPause) {
    engine::setTimeScale(0);
    askForVideo();
    EXPECT_EQ(card().placement, "Shop_Screen");
    run(5.2f);
    // Closing comes first and the payment follows a little later, both while the time scale is 0.
    EXPECT_EQ(answers, Texts{"closed"});
    run(3);
    EXPECT_EQ(answers, (Texts{"closed", "completed"}));
    EXPECT_EQ(player().totalRVadsWatched, 1);
}

TEST_F(Ads, TheCardSwallowsTheBackKeyAndItsCloseButtonPaysNothing) {
    engine::buildObject(R"({"name": "Camera", "position": [0, 0, -10], "components": {"Camera": {}}})");
    const engine::Ref<engine::Object> video = engine::Template("services/video_card").instantiate();
    askForVideo();
    engine::input().pressBack();
    step();
    EXPECT_FALSE(engine::input().wasBackPressed());
    run(1);
    tap({1222, 58});
    // Runs past the length of a full video, so that a payment arriving late would still be caught.
    run(6);
    EXPECT_EQ(answers, Texts{"closed"});
    EXPECT_FALSE(video->findChild("Root")->isActiveSelf());
}

TEST_F(Ads, WithoutAVideoTheSpinnerEndsInFailureEvenInAPause) {
    settings().ads.rewarded = false;
    engine::setTimeScale(0);
    askForVideo();
    EXPECT_TRUE(spinner.shown);
    run(4);
    EXPECT_FALSE(spinner.shown);
    EXPECT_EQ(answers, Texts{"failed"});
}

TEST_F(Ads, TheRetryShowsALateVideoToTheLastCallerOnly) {
    settings().ads.rewarded = false;
    askForVideo("first ");
    askForVideo("second ");
    settings().ads.rewarded = true;
    run(10);
    // The second request takes the place of the first. Once videos are back the retry answers it
    // alone, and the first caller hears nothing, not even a failure.
    EXPECT_EQ(answers, (Texts{"second closed", "second completed"}));
    EXPECT_EQ(events().parametersOf("Online_Video_Ad_Shown"), Texts{});
}

TEST_F(Ads, AFailedShowIsReportedOnce) {
    settings().ads.behaviour = platform::Behaviour::Fail;
    askForVideo();
    // Long enough for a second failure report to arrive, if there were one.
    run(6);
    EXPECT_EQ(answers, Texts{"failed"});
}

TEST_F(Ads, NobodyIsAnsweredOfflineWithoutAPlacementOrAfterASceneLoad) {
    askForVideo("", PointName::NONE);
    askForVideo();
    engine::loadScene("Workbench");
    run(7);
    settings().network.offline = true;
    // Gives the online flag time to notice the change before the next request.
    run(5.1f);
    askForVideo();
    run(7);
    EXPECT_EQ(answers, Texts{});
    // All three requests are reported, including the one without a placement and the one made
    // offline, although none of them gets an answer.
    EXPECT_EQ(events().parametersOf("Online_Video_Ad_Requested").size(), 3U);
    EXPECT_TRUE(wasLogged("No Internet"));
}

TEST_F(Ads, TheOnlineFlagFollowsThePingedServer) {
    std::optional<support::LoopbackServer> server(std::in_place);
    const auto flagAfterTenSeconds = [this] {
        // Requests are finished after each second because simulated time alone does not complete
        // real traffic with the server.
        for (int second = 0; second <= 10; ++second) {
            run(1);
            finishRequests();
        }
        return InternetChecker::isInternetAvailable;
    };
    settings().network.probeAddress = server->hostAndPort();
    EXPECT_TRUE(flagAfterTenSeconds());
    server.reset();
    EXPECT_FALSE(flagAfterTenSeconds());
    settings().network.probeAddress.clear();
    EXPECT_TRUE(flagAfterTenSeconds());
}

TEST_F(Ads, TheMonitorPublishesWhetherItsPageLoads) {
    support::LoopbackServer server;
    settings().network.monitorPage = server.address("/page");
    engine::Object& monitor = engine::buildObject(R"({"name": "Monitor", "components": {"ConnectivityMonitor": {}}})");
    // Starts empty, so the first check passes when false was really published and not when nothing
    // was.
    std::optional<bool> published;
    ConnectivityMonitor::networkConnectivity.subscribe(monitor.get<ConnectivityMonitor>(),
                                                       [&published](bool isOnline) { published = isOnline; });
    const auto stateAfterAFetch = [&] {
        run(5.1f);
        finishRequests();
        run(1.1f);
        return published;
    };
    EXPECT_EQ(stateAfterAFetch(), false);
    server.serve("/page", {.body = "Namaste"});
    EXPECT_EQ(stateAfterAFetch(), true);
}

TEST_F(Ads, InterstitialsFollowTheRulesOnceSwitchedOn) {
    using enum InterstitialPointName;
    engine::Template("game/online").instantiate();
    EXPECT_EQ(visit(LEVELWIN, 2), "--");
    EXPECT_EQ(events().parametersOf("Online_Forced_Ad_Failed").size(), 2U);

    settings().ads.interstitials = true;
    player().cuisine1MaxCompletedLevel = 4;
    EXPECT_EQ(visit(LEVELWIN, 2) + visit(LEVELLOSS, 1), "AA-");

    // Under these rules a lost level shows an ad on each third visit from level 5 on. At level 4
    // it stays locked, and a won level, now without a rule, shows none.
    ports::ads().setForcedAdRules(
        {{{.point = LEVELLOSS, .frequency = 3, .LevelToUnlock = 5}, {.point = GAMESTART, .visibility = false}}});
    EXPECT_EQ(visit(LEVELLOSS, 2) + visit(GAMESTART, 1) + visit(LEVELWIN, 1), "----");
    player().cuisine1MaxCompletedLevel = 40;
    EXPECT_EQ(visit(LEVELLOSS, 6), "--A--A");
    // Three visits would include one ad if the 40 of the first cuisine still counted. With
    // progress in the second cuisine its 3 is compared instead, which is below 5.
    player().cuisine2MaxCompletedLevel = 3;
    EXPECT_EQ(visit(LEVELLOSS, 3), "---");
}

}  // namespace
}  // namespace zestora
