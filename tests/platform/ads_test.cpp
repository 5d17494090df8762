/*
 * Shows rewarded videos and interstitials and compares the events they raise, in their order. The
 * fixture adds a word to one string for an event, so a missing, doubled or misplaced event shows
 * in a single comparison. Time passes through run and step.
 */
#include "support/services_test.h"

namespace {

using platform::services;

class Ads : public support::ServicesTest {
protected:
    // Both members below are initialised before this body runs. The name is captured as a pointer,
    // which is fine for literals, and its trailing space separates the words.
    Ads() {
        const auto note = [this](engine::Event<>& event, const char* name) {
            event.subscribe([this, name] { events += name; });
        };
        note(ads.closed, "closed ");
        note(ads.rewarded, "rewarded ");
        note(ads.showFailed, "failed ");
        note(ads.interstitialShown, "shown ");
        note(ads.interstitialShowFailed, "not shown ");
        ads.init("key");
    }

    platform::Ads& ads = services().ads;
    std::string events;
};

TEST_F(Ads, AWatchedVideoPaysOnceEvenInAPause) {
    engine::setTimeScale(0);
    ads.showRewarded("Continue");
    // 4.9 seconds are just short of the reward and 5.1 just past it, counted although the time
    // scale is 0. The reward is announced after the closing, not when the time is reached.
    run(4.9f);
    EXPECT_TRUE(ads.card().showing);
    EXPECT_FALSE(ads.rewardedReady());
    EXPECT_EQ(events, "");

    run(0.2f);
    ads.closeCard();
    run(1);
    EXPECT_EQ(events, "closed rewarded ");
    EXPECT_TRUE(ads.rewardedReady());
}

TEST_F(Ads, AVideoClosedEarlyPaysNothing) {
    ads.showRewarded("Continue");
    run(4);
    ads.closeCard();
    // The 5 further seconds do not add to the 4 that were watched.
    run(5);
    EXPECT_EQ(events, "closed ");
}

TEST_F(Ads, AVideoFailsOfflineOrWhenSetTo) {
    services().settings.network.offline = true;
    ads.showRewarded("Continue");
    // The network is back at once, so the failure belongs to the moment of the call. Of the three
    // calls the offline one and Fail are answered, later than the call itself, and Silent stays
    // without an answer.
    services().settings.network.offline = false;
    for (const auto behaviour : {platform::Behaviour::Fail, platform::Behaviour::Silent}) {
        services().settings.ads.behaviour = behaviour;
        ads.showRewarded("Continue");
    }
    EXPECT_EQ(events, "");
    run(6);
    EXPECT_EQ(events, "failed failed ");
}

TEST_F(Ads, InterstitialsAreOffByDefaultAndEachNeedsItsLoad) {
    ads.loadInterstitial();
    step();
    EXPECT_FALSE(ads.interstitialReady());

    services().settings.ads.interstitials = true;
    ads.showInterstitial();
    run(6);
    // The single load was used up by the first interstitial, so this one is refused.
    ads.showInterstitial();
    step();
    EXPECT_EQ(events, "shown not shown ");
}

}  // namespace
