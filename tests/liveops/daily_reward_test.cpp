/*
 * Drives the daily reward through the game's menus: the tests set a date, launch, turn cards and
 * compare the player's record and the reported events with the list the manager holds. install()
 * makes the first launch a day early, because that launch offers a countdown and no cards. turn()
 * is the shared check that a tap changes coins, gems and supplies by exactly the expected pick.
 * State carries over from launch to launch, so the order of dates within a test matters.
 */
#include "live_ops_test.h"
#include "liveops/daily_reward_manager.h"
#include "liveops/daily_reward_meter.h"

namespace zestora {
namespace {

class DailyRewardTest : public support::LiveOpsTest {
protected:
    void install(const std::string& time) {
        play("progress north 4");
        launchAt(time);
    }

    // The stored order decides what is paid, not the card that is tapped: which is 0 for the first
    // pick of a day and 1 for the second.
    static RewardData pick(std::size_t which) { return DailyRewardManager::instance->finalDataRewardsList.at(which); }

    /// Turns a card and checks that it pays that pick of the day, and nothing else.
    RewardData turn(int card, std::size_t which) {
        play(which == 0 ? "until \"Pick any one\"" : "until \"Pick another one\"");
        const RewardData reward = pick(which);
        std::array expected{player()._coins, player()._gems, player()._supplies};
        // Reward types count from 1 in the order of the array, so type 1 with value 500 adds 500
        // at index 0, the coins. A type outside 1 to 3 makes at() throw.
        expected.at(static_cast<std::size_t>(reward.rewardType - 1)) += reward.value;
        play(fmt::format("tap Card{}/Pick", card));
        EXPECT_EQ((std::array{player()._coins, player()._gems, player()._supplies}), expected);
        return reward;
    }

    void expectOnlyTheCountdown() {
        EXPECT_FALSE(drive::isPresent("DailyRewardPanel"));
        play("tap Root/DailyReward\nuntil Waiting 1\nwait 1\ntap Waiting/Close\nuntil SelectCuisine 1");
    }
};

TEST_F(DailyRewardTest, OneRewardADayInTheStoredOrderAcrossTheNewYear) {
    install("2026-12-29T09:00:00");
    expectOnlyTheCountdown();

    launchAt("2026-12-30T09:00:00");
    turn(1, 0);
    play("until PickAnother\ntap PickAnother");
    watchVideo();
    turn(4, 1);
    play("gone DailyRewardManager/Root 3\nuntil SelectCuisine 1");
    const int coins = player()._coins;
    launchAt("2026-12-30T23:00:00");
    expectOnlyTheCountdown();
    EXPECT_EQ(player()._coins, coins);

    launchAt("2026-12-31T09:00:00");
    turn(6, 0);
    // A declined pick is not used up. It is kept here because it must come back as the first pick
    // of the next day.
    const RewardData declined = pick(1);
    play("until SecondPick/NoThanks\ntap SecondPick/NoThanks\ngone DailyRewardManager/Root 2");

    // The date has changed, but half an hour after midnight the wait is still running.
    launchAt("2027-01-01T00:30:00");
    expectOnlyTheCountdown();
    launchAt("2027-01-01T09:00:00");
    const RewardData next = turn(2, 0);
    EXPECT_EQ(std::pair(next.rewardType, next.value), std::pair(declined.rewardType, declined.value));

    // Killed while the reward was still in the air.
    launchAt("2027-01-01T09:05:00");
    expectOnlyTheCountdown();
    // Cards were turned on three dates, and they paid 2 + 1 + 1 = 4 rewards; the declined one does
    // not count.
    EXPECT_EQ(player().totalDailyRewardDaysCount, 3);
    EXPECT_EQ(player().rewardCollectedCount, 4);
}

TEST_F(DailyRewardTest, ARewardThatBecomesReadyWhileTheGameRunsIsDealtAndPaid) {
    install("2027-01-30T09:00:00");
    launchAt("2027-01-31T00:30:00");
    play("clock +3600\ntap Root/DailyReward");
    turn(3, 0);
    play("until PickAnother 3");
}

TEST_F(DailyRewardTest, TheLastPickOfACycleStartsANewOrder) {
    install("2027-01-05T09:00:00");
    // Puts the count one pick before the end of a cycle. That pick takes it back to 0, which is
    // why the pick on the day after leaves it at 1.
    play("kill\nprepare {\"rewardCollectedCount\": 58}");
    launchAt("2027-01-06T09:00:00");
    const std::vector<int> oldOrder = player().specifRewardIndexes;
    turn(1, 0);
    play("wait 2");
    EXPECT_FALSE(std::ranges::equal(player().specifRewardIndexes, oldOrder));

    launchAt("2027-01-07T09:00:00");
    turn(1, 0);
    EXPECT_EQ(player().rewardCollectedCount, 1);
}

TEST_F(DailyRewardTest, AShortRemoteListGivesWayToTheShippedOne) {
    serveRemote("DailyRewardData", R"({"dailyRewardList": [{"value": 7, "rewardType": 1}]})");
    install("2027-01-05T09:00:00");
    launchAt("2027-01-06T09:00:00");
    EXPECT_NE(turn(1, 0).value, 7);
}

TEST_F(DailyRewardTest, ARewardThatCannotBePaidStillLeadsOn) {
    std::string jackpots = R"({"value": 1, "rewardType": 5})";
    // Starts at 1 because the string already holds one entry. The list needs its full length, or
    // the shipped one would replace it as in the test above.
    for (int count = 1; count < DailyRewardRemoteData::rewardCount; ++count) {
        jackpots += R"(, {"value": 1, "rewardType": 5})";
    }
    serveRemote("DailyRewardData", R"({"multiplier": [1, 1, 1, 1, 1], "dailyRewardList": [)" + jackpots + "]}");
    install("2027-01-05T09:00:00");
    launchAt("2027-01-06T09:00:00");
    // The card is tapped directly because turn() expects a payment in coins, gems or supplies and
    // would throw on type 5.
    play("until \"Pick any one\"\ntap Card1/Pick\nuntil PickAnother 0.2");
}

TEST_F(DailyRewardTest, AVideoThatFailsLeavesTheOfferStanding) {
    install("2027-01-05T09:00:00");
    launchAt("2027-01-06T09:00:00");
    turn(1, 0);
    EXPECT_FALSE(drive::isPresent("GemVideo"));
    platform::services().settings.ads.rewarded = false;
    play("until PickAnother\nwait 0.5\ntap PickAnother\nuntil UIPopupInfo/OK 5\nwait 0.5\ntap UIPopupInfo/OK\nwait 1");
    EXPECT_EQ(events().parametersOf("Online_Video_Ad_Failed").size(), 1U);

    platform::services().settings.ads.rewarded = true;
    play("tap PickAnother");
    watchVideo();
    turn(2, 1);
    play("until SelectCuisine 3\nuntil GemVideo 0");
}

TEST_F(DailyRewardTest, EachPickSoundsLikeATap) {
    install("2027-01-05T09:00:00");
    launchAt("2027-01-06T09:00:00");
    const auto ear = listen();
    play("until \"Pick any one\"");
    EXPECT_FALSE(ear->hasHeard("effects/button_tap"));
    turn(3, 0);
    EXPECT_TRUE(ear->hasHeard("effects/button_tap"));
}

TEST_F(DailyRewardTest, TheMetersMultiplierIsReportedButNotPaid) {
    install("2027-01-05T09:00:00");
    launchAt("2027-01-06T09:00:00");
    turn(1, 0);
    play("until PickAnother\nsend DailyRewardManager RevealOnMeter\nuntil \"Claim 5x\" 10\ntap ClaimWithVideo");
    watchVideo();
    // turn() expects the plain value, so a payment multiplied by the meter would fail here.
    turn(2, 1);
    const int multiplier =
        engine::findComponent<DailyRewardMeter>(engine::Hidden::Include)->GetCurrentMultiplierValue();
    EXPECT_GE(multiplier, 2);
    // Index 0 is the first pick's event and index 1 this claim's. With a multiplier of 5 the text
    // has to end in 5 and one closing brace.
    const std::string claim = events().parametersOf("Daily_Reward").at(1);
    EXPECT_TRUE(claim.ends_with(fmt::format(R"("Mini_Game_Click":"True","MiniGame_x_Reward":{}}})", multiplier)))
        << claim;
}

}  // namespace
}  // namespace zestora
