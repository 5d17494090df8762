// What the market offers when coins run short: gems, videos and the shops.

#include "market_test.h"

#include "economy/gem_price.h"
#include "economy/insufficient_coin.h"
#include "engine/ui/text.h"
#include "platform/services.h"
#include "support/event_log.h"

namespace zestora {
namespace {

// The price grows far more slowly than the shortfall: going from 100,000 to 1,000,000 coins raises
// it from 99 to 247 gems, about two and a half times. The pairs pin the rounding too, so a change
// to the formula that looks harmless can fail here.
TEST(GemPrice, FollowsTheCurve) {
    for (const auto& [shortfall, gems] :
         {std::pair{1, 1}, {500, 12}, {1500, 19}, {5000, 30}, {10'000, 40}, {100'000, 99}, {1'000'000, 247}}) {
        EXPECT_EQ(gemPrice(static_cast<float>(shortfall), 0.4f), gems) << shortfall;
    }
}

TEST_F(Market, TheShortageRewardFallsBackOnTheFirstEntry) {
    open(2, "{}");
    const ShortageData& record = uiPopups().inSufficientCoinPopup->coinShortageData;
    // The record is fetched once and the cuisine is switched afterwards, so reward() has to look
    // at the current cuisine on each call. Coastal has its own 900, while the special event gets
    // the fallback of 300.
    for (const auto& [cuisine, coins] : {std::pair{EnumCusine::Coastal, 900}, {EnumCusine::SpecialEventCuisine, 300}}) {
        ckGameController::SetCurrentCusine(cuisine);
        EXPECT_EQ(record.reward(), coins);
    }
}

TEST_F(Market, TheCoinVideoPaysOncePerShowingUpToTheDailyCap) {
    open(6, R"({"_coins": 0})");
    // One below the cap, so that a single payment reaches it.
    player().coinsAdd = 4;
    play("tap ApplianceTab\ntap ApplianceList/Tandoor/UpgradeButton\nwait 0.5\ntap UIInsufficientCoin/WatchVideo");
    watchVideo();
    // The second tap comes soon after the first video has ended. It must neither open another
    // video nor pay again: the coins stay at 300 rather than 600, and the counter goes from 4 to 5
    // only once.
    play(R"(wait 0.7
            tap UIInsufficientCoin/WatchVideo
            wait 2
            gone VideoCard/Root 0
            gone BackPanel 0
            expect _coins 300
            expect coinsAdd 5)");
    EXPECT_EQ(tandoorLevel(), 0);
    EXPECT_EQ(uiRoot().finalRewardSet.coinValue, 0);
    // With the counter at 5 the popup has to come up with the store and without the video button.
    play(R"(tap ApplianceList/Tandoor/UpgradeButton
            wait 1.2
            tap ApplianceList/Tandoor/UpgradeButton
            until UIInsufficientCoin/Store
            gone UIInsufficientCoin/WatchVideo 0)");
}

TEST_F(Market, EachShortagePopupOffersAndPaysOnlyItsOwnCurrency) {
    struct Offer {
        std::string popup;
        std::string opening;
        std::string reward;
        std::string placement;
        std::vector<std::string> afterwards;
    };
    // The order of the entries matters. Both run in one session, so the second expects the 300
    // coins and the coin counter of 1 that the first left behind, and adds its own gem and gem
    // counter to them.
    const Offer offers[] = {
        {"UIInsufficientCoin",
         "tap ApplianceTab\ntap ApplianceList/Tandoor/UpgradeButton",
         "300",
         "CoinShortage_Screen",
         {"_coins 300", "_gems 0", "coinsAdd 1", "gemsAdd 0"}},
        {"UIInsufficientGemsPopup",
         "send UIInsufficientGemsPopup ShowNewPopup",
         "1",
         "GemShortageScreen",
         {"_coins 300", "_gems 1", "coinsAdd 1", "gemsAdd 1"}},
    };
    open(6, R"({"_coins": 0, "_gems": 0})");
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.popup);
        // The arguments are numbered because the opening commands must come first, while the
        // popup's name is used twice after them.
        play(fmt::format("{1}\nuntil {0}/NewPanel 1\ngone {0}/OldPanel 0\nwait 0.5", offer.popup, offer.opening));
        const auto label = engine::findObject(offer.popup)->findChild("Root/NewPanel/Buttons/WatchVideo/Label");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->get<engine::Text>().text(), offer.reward);

        play(fmt::format("tap {}/WatchVideo", offer.popup));
        watchVideo();
        play(fmt::format("gone {}/Root 3", offer.popup));
        for (const std::string& expected : offer.afterwards) {
            play("expect " + expected);
        }
        const auto completed = support::EventLog(platform::services().dataFolder.file("analytics.jsonl"))
                                   .parametersOf("Online_Video_Ad_Completed");
        ASSERT_FALSE(completed.empty());
        // The log still holds the first offer's event during the second pass, so only the last
        // entry is compared.
        EXPECT_NE(completed.back().find(offer.placement), std::string::npos) << completed.back();
    }
}

TEST_F(Market, GemsSettleALargeShortfallOnlyWhenTheyExceedThePrice) {
    // The chair costs 2000, which leaves a shortfall of 1500 and a price of 19 gems. Owning
    // exactly 19 is not enough and only the store is offered.
    open(30, R"({"_coins": 500, "_gems": 19})");
    useGemConversion();
    play(R"(tap DecorTab
            tap DecorList/Chair/UpgradeButton
            until OnlyStore 1
            gone SpendGems 0
            back
            wait 1)");
    // One gem more than the price brings up the gem offer, and 20 - 19 = 1 is left. The popup was
    // closed before this change and is opened again after it, so the offer is worked out from the
    // new amount.
    player()._gems = 20;
    play(R"(tap DecorList/Chair/UpgradeButton
            until SpendGems 1
            tap SpendGems
            expect _coins 0
            expect _gems 1
            expect TotalCoins_Spend 2000)");
    EXPECT_EQ(levelOf(UpgradeCardType::DecorUpgrade, 200), 1);
}

TEST_F(Market, TheShortfallVideoUpgradesTheCardThatAskedForIt) {
    // The table costs 100, so 40 coins leave 60 missing. The video covers just that, and 40 + 60 -
    // 100 = 0 coins remain.
    open(30, R"({"_coins": 40})");
    useGemConversion();
    play("tap DecorTab\ntap DecorList/Table/UpgradeButton\nuntil \"You need 60 coins\" 1\nwait 0.5");
    play("tap UIInsufficientCoin/WatchVideo");
    watchVideo();
    // Tapping another card straight after the video must not redirect the reward: the table, id
    // 100, gets its step and the chair, id 200, stays at level 0.
    play("tap DecorList/Chair/UpgradeButton\nwait 2\nexpect _coins 0");
    EXPECT_EQ(levelOf(UpgradeCardType::DecorUpgrade, 100), 1);
    EXPECT_EQ(levelOf(UpgradeCardType::DecorUpgrade, 200), 0);
}

TEST_F(Market, AVideoStepComplainsOnlyWhenTheVideoWasCutShort) {
    open(6, "{}");
    // Index 1 is the first step that can be bought. The market is set up again after the change so
    // that the card offers its video button.
    uiRoot().market->GetApplianceForCuisine(EnumCusine::Northen)->front().upgrades.at(1).isVidAdUpgrade = true;
    uiRoot().market->SetCuisineMarket();
    // The first video is closed early, which has to bring up the popup and leave the level at 0.
    // Only then is the same button tapped again for a video that is watched to its end.
    play(R"(tap ApplianceTab
            tap ApplianceList/Tandoor/VideoButton
            until CloseVideo
            tap CloseVideo
            until UIPopupInfo/OK 2
            wait 0.5
            tap UIPopupInfo/OK
            wait 1
            tap ApplianceList/Tandoor/VideoButton)");
    EXPECT_EQ(tandoorLevel(), 0);
    watchVideo();
    play("wait 3\ngone UIPopupInfo/Root 0\nexpect _coins 1000");
    EXPECT_EQ(tandoorLevel(), 1);
}

TEST_F(Market, TheGemPopupLeavesNoDimmerAndGivesTheScreenBackAfterAVideo) {
    open(6, "{}");
    // The popup is left in two ways, by going back and by watching the video, and the dimmer must
    // be gone after both. The last round opens it by the other message, and closing it has to
    // leave the market's own close button within reach.
    play(R"(send UIInsufficientGemsPopup ShowNewPopup
            wait 0.5
            back
            gone BackPanel 0
            send UIInsufficientGemsPopup ShowNewPopup
            wait 0.5
            tap UIInsufficientGemsPopup/WatchVideo)");
    watchVideo();
    play(R"(gone UIInsufficientGemsPopup/Root 3
            gone BackPanel 0
            expect _gems 1
            send UIInsufficientGemsPopup Show
            wait 0.5
            tap UIInsufficientGemsPopup/Close
            until UIMarket/Close 1)");
}

TEST_F(Market, EachShopGivesTenSuppliesForAVideo) {
    // The amounts form a running total through the three places, 60, 70, 80 and 90, so a block
    // cannot be moved or dropped without changing the numbers after it.
    open(6, R"({"_supplies": 60})");
    play("tap GemGroup/Plus\nuntil GemPage 1\nwait 0.5\ntap PackTab\ntap ckIAPData/WatchVideo");
    watchVideo();
    play("wait 2\nexpect _supplies 70\nback\nuntil UIMarket/Close 1");

    play("send UIShop ShowCoinShop\nwait 0.5\ntap \"+10 Supplies\"");
    watchVideo();
    play("until UIPopupInfo/OK 2\nwait 0.5\nexpect _supplies 80\ntap UIPopupInfo/OK\nwait 1\ntap UIShop/Close\nwait 1");

    play("tap UIMarket/Close\nwait 1\ntap Level7\nuntil UIPreLevelSelection/Play\nsend UIOutofSupplies OnShow\nwait "
         "0.5");
    play("tap UIOutofSupplies/WatchVideo");
    watchVideo();
    play("gone UIOutofSupplies/Root 3\nexpect _supplies 90\nuntil UIPreLevelSelection/Play 2");
}

}  // namespace
}  // namespace zestora
