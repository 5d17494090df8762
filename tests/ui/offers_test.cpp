/*
 * Checks that offers pay exactly what they show, and no more often than they should: the balloon,
 * the special offer, the chance to continue a lost level and the supply popup. The tests begin on
 * level select with 1000 coins and 20 gems. They set the counters and data that make an offer
 * appear, read the amounts from the screen, accept or refuse, and compare the balances afterwards.
 */
#include "level_menus_test.h"
#include "ui/ingame/hud.h"
#include "ui/menus/popup_supply_reward.h"

namespace zestora {
namespace {

class Offers : public LevelMenusTest {
protected:
    Offers() { openLevelSelect(); }

    void showBalloon(std::vector<RewardSet> sets) {
        // Without reward sets and a session count the balloon stays away. Level select is then
        // shown again, as that is when it decides whether to bring the balloon.
        uiRoot().ballonRewardData.rewardBallonSets = std::move(sets);
        uiRoot().levelsPlayedSessionBallon = 5;
        play("send UILevelSelect ShowRootReverse\nwait 1");
    }

    /// A reward that lands on the HUD meanwhile clears the pending one.
    static void flySomethingElse() { uiRoot().PlayRewardCollectedEffect("Coin_ToHUD", {}, {}); }

    // Another reward flies while the gift waits, and the gift must still pay its own amount when
    // it is opened.
    void openGift() {
        play("until OpenGift");
        flySomethingElse();
        play("tap OpenGift\ngone GiftReveal/Root");
    }

    void runOutOfTime() {
        openLevelTen();
        play("tap UIPreLevelSelection/Play\nwait 20");
        // Cuts the clock down instead of playing the level out, so the offer to continue comes
        // within three seconds.
        timeLeft() = 1;
        play("until ContinueWithGems 3\nwait 0.5");
    }

    static float& timeLeft() { return uiRoot().hud->ingameHud.time; }
};

TEST_F(Offers, TheBalloonPaysWhatItShowsOnceADay) {
    EXPECT_FALSE(shows("Controls/Balloon"));
    // The set holds 700 coins, 3 gems and 2 boosts. Its third value is 0, so the third reward
    // stays hidden. The balances must end at 1000 + 700 coins and 20 + 3 gems.
    showBalloon({{700, 3, 0, 2, PowerUpType::CookingBoost}});
    play("tap Controls/Balloon\nwait 1");
    EXPECT_EQ(numberOn("BalloonRewards/Reward1/Amount"), 700);
    EXPECT_EQ(numberOn("BalloonRewards/Reward2/Amount"), 3);
    EXPECT_FALSE(shows("BalloonRewards/Reward3"));
    EXPECT_EQ(numberOn("BalloonRewards/Reward4/Amount"), 2);

    flySomethingElse();
    play("tap WatchForBalloon");
    openGift();
    play("until Level19");

    // There is a set to give and the count is high enough again, but a balloon was already taken,
    // so none may come. The kill then shows that the payment was saved.
    showBalloon({{1}});
    EXPECT_FALSE(shows("Controls/Balloon"));
    play("kill\nuntil SelectCuisine\nexpect _coins 1700\nexpect _gems 23\nexpect cookingBoostIndex 2");
}

TEST_F(Offers, ABalloonThatWasNotTakenIsNeverPaid) {
    showBalloon({});
    EXPECT_FALSE(shows("Controls/Balloon"));

    // Leaving with the back key does not count as a click, and the next opening must offer the
    // other of the two sets. Refusing with LetItGo does count.
    showBalloon({{700}, {800}});
    play("tap Controls/Balloon\nwait 1");
    const int first = numberOn("BalloonRewards/Reward1/Amount");
    play("back\nuntil Level19\nexpect totalBallonClicked 0\ntap Controls/Balloon\nwait 1");
    EXPECT_NE(numberOn("BalloonRewards/Reward1/Amount"), first);
    play("tap LetItGo\nexpect totalBallonClicked 1");

    // A gift from elsewhere follows the refused balloon. Only its 2 gems may arrive, so the coins
    // stay at 1000 and the gems go from 20 to 22.
    uiRoot().SetFinalIndivdualData(RewardType::GemReward, 2);
    uiRoot().OpenCongragulationPannel(false);
    openGift();
    play("expect _coins 1000\nexpect _gems 22");
}

TEST_F(Offers, TheSpecialOfferPaysWhatItShows) {
    play("send UIRoot OpenSpecialOffer\nwait 4");
    // The amount varies from one offer to the next, so it is read from the screen: a round hundred
    // from 900 to 1400.
    const int amount = numberOn("OfferedCoins/Amount");
    EXPECT_TRUE(amount >= 900 && amount < 1500 && amount % 100 == 0) << amount;

    flySomethingElse();
    play("tap WatchForOffer");
    openGift();
    EXPECT_EQ(player()._coins, 1000 + amount);
    EXPECT_FALSE(shows("SpecialOffer/Root"));
}

TEST_F(Offers, TheSpecialOfferRunsOutAndIsMadeOnceADay) {
    EXPECT_FALSE(uiRoot().CheckSpecialOffer());
    uiRoot().levelsPlayedSessionSpecialPack = 5;
    EXPECT_TRUE(uiRoot().CheckSpecialOffer());

    // The button is still there after 4.8 seconds, and the offer must be gone 0.4 seconds later.
    play("send UIRoot OpenSpecialOffer\nwait 4.8\nuntil WatchForOffer 0.01\ngone SpecialOffer/Root 0.4");
    EXPECT_FALSE(uiRoot().CheckSpecialOffer());

    // With the click count back at zero, the empty list is what must hold the offer back.
    player().totalSpecialOfferClicked = 0;
    uiRoot().specialOfferData.north.clear();
    EXPECT_FALSE(uiRoot().CheckSpecialOffer());
}

TEST_F(Offers, GemsBuyTheSecondsShownOnceALevel) {
    runOutOfTime();
    EXPECT_EQ(numberOn("ContinueOffer/Seconds"), 15);
    EXPECT_EQ(numberOn("ContinueWithGems/Label"), 4);

    // The price shown was 4, so 20 gems become 16. The clock then has to stand between 15 and 16
    // seconds.
    play("tap ContinueWithGems\nexpect _gems 16\nexpect continueDailyCap 1");
    EXPECT_EQ(gameState(), GameState::InGame);
    EXPECT_NEAR(timeLeft(), 15.5f, 0.5f);
    EXPECT_FALSE(uiRoot().CheckForContiniuePopUP());

    // A second offer is refused within the same level. After quitting and starting again it must
    // come back, which runOutOfTime waits for.
    play("send UIPreLevelSelection ShowLevelFailfromPauseQuit\nwait 3");
    runOutOfTime();
}

TEST_F(Offers, AVideoContinuesWhenTheGemsDoNotReach) {
    // One gem short of the price of 4. Closing the popup about missing gems has to lead back to
    // the offer to continue, not to the pre-level screen.
    player()._gems = 3;
    runOutOfTime();
    play("tap ContinueWithGems\nwait 1\ntap UIInsufficientGemsPopup/Close\nwait 1");
    EXPECT_FALSE(shows("UIPreLevelSelection/Root"));

    play("tap WatchToContinue\ngone ContinueOffer/Root\nexpect _gems 3");
    EXPECT_NEAR(timeLeft(), 15.5f, 0.5f);
}

TEST_F(Offers, TheBackKeyClosesWhatLiesOverTheContinueOfferFirst) {
    player()._gems = 0;
    runOutOfTime();
    // The back key first closes the popup about missing gems, and later the store that was opened
    // from it. The offer to continue has to survive both, since the last steps still accept it.
    play(R"(tap ContinueWithGems
            until BackPanel 1
            back
            gone UIInsufficientGemsPopup/Root 1
            gone BackPanel 0
            wait 1
            tap ContinueWithGems
            wait 0.5
            tap UIInsufficientGemsPopup/Store
            wait 0.5
            tap PackTab
            back
            gone ckIAPData/Root 1
            wait 1
            tap WatchToContinue
            gone ContinueOffer/Root)");
    EXPECT_EQ(gameState(), GameState::InGame);
}

TEST_F(Offers, DecliningToContinueEndsTheLevel) {
    runOutOfTime();
    // With nothing lying over the offer, the back key refuses it. No gems are spent and the daily
    // count stays at 0.
    play("back\nuntil UIResultScreen/Root\nexpect _gems 20\nexpect continueDailyCap 0");
}

TEST_F(Offers, TheSupplyPopupNotifiesUnlessItsButtonSaysOK) {
    auto& popup = drive::findAnyObject("UIPopupSupplyReward").get<UIPopupSupplyReward>();
    // The call turns level select to the next day, so the ribbon shows whether it was made. It
    // stays on day 2 under the first label and moves to day 3 once the label is "Yes".
    popup.yesObj = drive::findAnyObject("UILevelSelect");
    popup.yesMethodName = "OnNextButton";
    const char* accept = "send UIPopupSupplyReward Show\nwait 1\ntap UIPopupSupplyReward/Accept\n"
                         "gone UIPopupSupplyReward/Root 1";
    play(accept);
    EXPECT_EQ(textOf("UILevelSelect/Ribbon/Title"), "DAY 2");

    popup.txokbtn->setText("Yes");
    play(accept);
    EXPECT_EQ(textOf("UILevelSelect/Ribbon/Title"), "DAY 3");
    EXPECT_FALSE(shows("BackPanel"));
}

}  // namespace
}  // namespace zestora
