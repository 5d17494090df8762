/*
 * Drives the market by taps and checks what purchases cost, what they change and what the screen
 * shows afterwards, from tabs and locks to recommendations, the rating prompt and the daily task
 * count. Most tests call open with a number of won levels and a JSON record, then mix scripted
 * steps with direct reads of UIMarket and the player's data. The number of wins matters, as it
 * decides which tabs are unlocked and what is recommended. Two tests buy out whole kitchens, while
 * the others each look at one rule of the screen.
 */
#include "market_test.h"

#include "core/config/remote_store.h"
#include "core/ports/live_ops.h"
#include "drive/kitchens.h"
#include "economy/insufficient_coin.h"
#include "economy/upgrade_capacity.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/task_log.h"
#include "ui/menus/pre_level_select.h"

#include <set>

namespace zestora {
namespace {

/// A locked tab wears a lock in place of its icon.
bool isLocked(const engine::Ref<engine::Button>& tab) {
    // A tab without a Lock child counts as unlocked, and the first test keeps the empty reference
    // from being used. A tab that shows both lock and icon does not count as locked either.
    const engine::Ref<engine::Object> lock = tab->object().findChild("Lock");
    return lock && lock->isActiveSelf() && !tab->object().findChild("Icon")->isActiveSelf();
}

TEST_F(Market, EveryNorthernStepCanBeBoughtOnceForItsPriceAndIsKept) {
    constexpr int priceOfEverything = 176'300;
    // 176,400 coins less 176,300 for everything leaves the 100 expected at the end, so a step that
    // is charged twice or at another price shows up in the balance.
    open(60, R"({"_coins": 176400})");
    const std::pair<std::string, std::vector<std::string>> tabs[] = {
        {"Appliance", {"Tandoor", "Fryer", "Chopper", "Kessa", "Warming", "Lassi"}},
        {"Food", {"Paneer", "Chicken", "Aloo", "Gobi", "Fish", "Mustard Green"}},
        {"Decor", {"Table", "Chair", "Carpet", "Plants"}},
    };
    for (const auto& [tab, items] : tabs) {
        play(fmt::format("tap {}Tab\nwait 0.3", tab));
        for (const std::string& item : items) {
            const std::string button = fmt::format("{}List/{}/UpgradeButton", tab, item);
            scrollTo(button);
            // A card loses its upgrade button once it is full, which ends the loop without the
            // test having to know how many steps an item has.
            while (drive::isPresent(button)) {
                // The second tap of a double tap meets a locked card, and the last leaves "Fully Upgraded!".
                const engine::Vec2 place = drive::placeToTap(button);
                playthrough.tap(place);
                playthrough.tap(place);
                // The card needs this time to unlock; checked too early, a card with steps left
                // could be taken for a full one.
                play("wait 1.1");
            }
        }
    }
    // The game is ended and started again, so the checks below read what was saved and not what
    // was still in memory.
    play("kill\nuntil SelectCuisine");
    EXPECT_EQ(player()._coins, 100);
    EXPECT_EQ(player().TotalCoins_Spend, priceOfEverything);
    const PlayerData::CuisineData& north = player().CuisinData.front();
    for (const auto* records : {&north.appliancesUpgrade, &north.itemsUpgrade, &north.decorUpgrade}) {
        for (const PlayerData::ItemUpgrades& record : *records) {
            EXPECT_EQ(record.upgradeLevel, record.maxLevel) << record.itemID;
            // Without this a record that was never filled in would pass as complete, since 0
            // equals 0.
            EXPECT_GT(record.maxLevel, 0);
        }
    }
}

// The parameter is the kitchen's name, which is looked up with kitchenNamed and also serves as the
// test's suffix.
class OtherMarkets : public Market, public ::testing::WithParamInterface<const char*> {
protected:
    /// Buys every step by taps, and counts the pictures that the card went through.
    std::size_t buyAll(const UIUpgradeCard& card, const std::string& tab) {
        const std::string path = fmt::format("{}List/{}", tab, card.root->name);
        const auto& frame = card.root->findChild("Frame")->get<engine::Image>();
        // The picture before the first purchase is counted too, so a card that changes its look at
        // each step ends with iMax + 1 pictures.
        std::set<std::string> pictures{frame.sprite.name()};
        scrollTo(path + "/UpgradeButton");
        // The count starts at 1 because the item must not have been upgraded yet: after the first
        // purchase its level has to be 1, and after the last one iMax.
        for (int level = 1; level <= card.iMax; ++level) {
            // Price and coins are read before the tap, as the label moves on to the next step
            // afterwards. With 300 on the label and 1,000 coins, exactly 700 must be left.
            const int price = std::stoi(drive::findAnyObject(path + "/UpgradeButton/Label").get<engine::Text>().text());
            const int coins = player()._coins;
            playthrough.tap(drive::placeToTap(path + "/UpgradeButton"));
            play("wait 1.1");
            EXPECT_GT(price, 0) << path;
            EXPECT_EQ(player()._coins, coins - price) << path;
            EXPECT_EQ(levelOf(card.Enumtype, card.ID), level) << path;
            pictures.insert(frame.sprite.name());
        }
        EXPECT_TRUE(drive::isPresent(path + "/Full")) << path;
        return pictures.size();
    }
};

TEST_P(OtherMarkets, SellEveryStepOfEveryRecordAtThePriceShown) {
    const drive::Kitchen& kitchen = drive::kitchenNamed(GetParam());
    // enter takes no kitchen but goes to the highest one that is open, which this progress makes
    // the kitchen under test.
    play(fmt::format("progress north 3\nprogress {} {}", kitchen.name, kitchen.levelCount));
    // Enough coins that no purchase fails for want of them, whatever the prices are.
    play(R"(prepare {"_coins": 100000000, "pStoryShown": [3, 5, 7]})");
    enter();

    const UIMarket& market = *uiRoot().market;
    for (const auto& [tab, cards] :
         {std::pair{"Appliance", market.AppliancesCards}, {"Food", market.FoodCards}, {"Decor", market.DecorCards}}) {
        play(fmt::format("tap {}Tab\nwait 0.3", tab));
        for (const auto& card : cards) {
            // Cards with nothing to sell in this kitchen are inactive and have no button to tap.
            if (card->root->isActiveSelf()) {
                const bool looksBetter = card->Enumtype != UpgradeCardType::ApplianceUpgrade;
                // A food or decor card with three steps must go through four pictures, whereas an
                // appliance card keeps its one frame picture throughout.
                EXPECT_EQ(buyAll(*card, tab), looksBetter ? card->iMax + 1 : 1) << card->root->name;
            }
        }
    }

    const PlayerData::CuisineData& progress = ckGameController::CuisineInfo();
    // The records are walked separately from the cards, so an item that can be upgraded but has no
    // active card is caught here as unsold.
    for (const auto* records : {&progress.appliancesUpgrade, &progress.itemsUpgrade, &progress.decorUpgrade}) {
        for (const PlayerData::ItemUpgrades& record : *records) {
            EXPECT_GE(record.upgradeLevel, record.maxLevel) << record.itemID;
        }
    }
    EXPECT_FALSE(market.isRecommenedeAvailable());
}

INSTANTIATE_TEST_SUITE_P(Kitchens, OtherMarkets, ::testing::Values("south", "south2", "coastal", "indochina"),
                         [](const auto& kitchen) { return kitchen.param; });

TEST_F(Market, HoldsTheOpenKitchensCardsAsSoonAsItCanBeTapped) {
    // The Tandoor card belongs to the Northern kitchen and the Tawa card to the Coastal one. The
    // market is opened in both within one session, and a 0 after until or gone grants no extra
    // time, so Northern cards left over from the first visit would fail the last step.
    play(R"(progress north 6
            progress coastal 6
            prepare {"pStoryShown": [5]}
            until SelectCuisine
            tap SelectCuisine
            until UICuisineScreen/NorthernDelight
            tap UICuisineScreen/NorthernDelight
            until UILevelSelect/Market
            tap UILevelSelect/Market
            wait 0.4
            tap ApplianceTab
            until ApplianceList/Tandoor 0
            tap UIMarket/Close
            until UILevelSelect/Back 1
            tap UILevelSelect/Back
            until UICuisineScreen/CoastalDelight 1
            tap UICuisineScreen/CoastalDelight
            until UILevelSelect/Market
            tap UILevelSelect/Market
            wait 0.4
            tap ApplianceTab
            until ApplianceList/Tawa 0
            gone ApplianceList/Tandoor 0)");
}

TEST_F(Market, ClosingItAsksForARatingOnceEnoughLevelsWerePlayed) {
    play(R"(settings {"links": {"storePage": "https://store.example/zestora"}})");
    open(6, "{}");
    ckFireCompleteTask::instance->rateUsFirst = 0;
    // Four levels are one short of what the prompt needs and five are enough. The market is opened
    // again in between because the question is asked on closing.
    uiRoot().preLevelSelect->SetLevelsPlayedInCurrentSession(4);
    play("tap UIMarket/Close\nwait 1\ngone UIRateUs/Later 0\ntap UILevelSelect/Market\nwait 1");
    uiRoot().preLevelSelect->SetLevelsPlayedInCurrentSession(5);
    play("tap UIMarket/Close\nuntil UIRateUs/Later 1");
}

TEST_F(Market, NoRatingIsAskedForWithoutAStorePage) {
    open(6, "{}");
    // Far more than the five levels that suffice elsewhere, so the missing store page is what
    // keeps the prompt away.
    uiRoot().preLevelSelect->SetLevelsPlayedInCurrentSession(50);
    play("tap UIMarket/Close\nwait 1\ngone UIRateUs/Later 0");
}

TEST_F(Market, DueUpgradesLightThePreLevelBadgeUntilTheyAreBought) {
    open(2, R"({"CuisinData": [{"listUiTutorialID": [2, 13]}]})");
    const char* toPreLevel = "tap UIMarket/Close\nwait 1\ntap Level3\nuntil UIPreLevelSelection/Play\nwait 0.5";
    play(toPreLevel);
    // Two wins bring a single recommendation. Once the tandoor step is bought nothing is due any
    // more, and the badge has to be dark as soon as the pre-level screen is back.
    play(R"(until UIPreLevelSelection/Market/Recommended 0
            tap UIPreLevelSelection/Market
            wait 0.5
            tap RecommendedList/Tandoor/UpgradeButton
            until UIMarket/Close 2
            tap UIMarket/Close
            until UIPreLevelSelection/Play 1
            gone UIPreLevelSelection/Market/Recommended 0)");
}

TEST_F(Market, APurchaseMovesBothCardsOfTheItemAndUsesUpItsRecommendation) {
    // The 100 coins are exactly the price of the first tandoor step.
    open(2, R"({"_coins": 100})");
    // The step is bought on the appliance card, yet the recommended card of the same item must be
    // used up as well. While the purchase runs the market cannot be closed, hence the check that
    // the close button is gone right after the tap.
    play(R"(until RecommendedList/Tandoor/UpgradeButton 0
            tap ApplianceTab
            tap ApplianceList/Tandoor/UpgradeButton
            gone UIMarket/Close 0
            until 1/9 1.1
            expect _coins 0
            tap RecommendedTab
            until NothingRecommended 0
            gone FoodTab 0)");
    EXPECT_EQ(tandoorLevel(), 1);
    EXPECT_FALSE(uiRoot().market->isRecommenedeAvailable());
}

TEST_F(Market, TheRecommendedRowClosesUpOverACardThatIsUsedUp) {
    open(4, R"({"_coins": 5000})");
    // The result of findTarget is used unchecked, so the card must be on screen when this is
    // called.
    const auto left = [](const char* card) { return drive::findTarget(card)->box.min.x; };
    const float first = left("RecommendedList/Tandoor/UpgradeButton");
    play("tap RecommendedList/Tandoor/UpgradeButton\nwait 1.5");
    // If the used-up card were still there, comparing positions would say nothing about the row
    // closing up.
    ASSERT_FALSE(drive::findTarget("RecommendedList/Tandoor/UpgradeButton"));
    EXPECT_EQ(left("RecommendedList/Mustard Green/UpgradeButton"), first);
}

TEST_F(Market, TheChallengesBoardShowsTheOnlyCloseButton) {
    open(8, "{}");
    play("tap Challenges\nwait 1");
    // While the board is open the market's own close button must be out of reach; it has to return
    // when the board closes.
    EXPECT_FALSE(drive::findTarget("UIMarket/Close"));
    play("tap UIDailyChallengePopUp/Board/Close\nuntil UIMarket/Close 1\ntap UIMarket/Close\ngone UIMarket/Root 1");
}

TEST_F(Market, ComingBackOpensTheUpgradesTabAndLeavesTheGoldTabAlone) {
    open(12, R"({"CuisinData": [{"listUiTutorialID": [2, 3, 10, 13]}]})");
    const UIMarket& market = *uiRoot().market;
    // The names of all highlighted tabs are joined, so two gold tabs at once would give something
    // like "UpgradesFood" and fail, as would none at all.
    const auto goldTab = [&] {
        std::string gold;
        for (const auto& [name, tab] : {std::pair{"Upgrades", market.recommendbutn},
                                        {"Appliance", market.applianceBtn},
                                        {"Food", market.foodbutn},
                                        {"Interior", market.decorbutn}}) {
            gold += tab->object().get<engine::Image>().sprite.name() == "ui/kit/hanging_tab_on" ? name : "";
        }
        return gold;
    };
    EXPECT_TRUE(market.recommendedMarket->isActiveSelf());
    EXPECT_EQ(goldTab(), "Upgrades");
    EXPECT_FALSE(isLocked(market.decorbutn));
    // The gem page is opened from the Food tab and left again. The contents then switch to the
    // recommended cards, while the highlight is still on Food.
    play("tap FoodTab\nwait 0.3\ntap GemGroup/Plus\nuntil GemPage 1\nwait 0.5\nback\nuntil UIMarket/Close 1");
    EXPECT_TRUE(market.recommendedMarket->isActiveSelf());
    EXPECT_EQ(goldTab(), "Food");
}

TEST_F(Market, OnlyAppliancesKeepTheirMovingPictureAfterAPurchase) {
    open(12, R"({"_coins": 100000, "CuisinData": [{"listUiTutorialID": [2, 3, 10, 13]}]})");
    for (const auto& [tab, card, keepsIt] :
         {std::tuple{"Appliance", "Tandoor", true}, {"Food", "Paneer", false}, {"Decor", "Table", false}}) {
        const std::string path = fmt::format("{}List/{}", tab, card);
        play(fmt::format("tap {}Tab\nwait 0.3", tab));
        // The card is searched anew on each call, because a purchase can take the moving picture
        // away.
        const auto isMoving = [&] {
            return drive::findAnyObject(path).findInChildren<Market_UpgradeCapacity>() != nullptr;
        };
        EXPECT_TRUE(isMoving()) << card;
        play(fmt::format("tap {}/UpgradeButton\nwait 1.5", path));
        EXPECT_EQ(isMoving(), keepsIt) << card;
        // The still frame and the moving picture must trade places: after the purchase exactly one
        // of them is shown.
        EXPECT_EQ(drive::findAnyObject(path + "/Frame").isActiveSelf(), !keepsIt) << card;
    }
}

TEST_F(Market, APurchaseCountsOnceForTheDailyTaskThoughTwoCardsFollowIt) {
    support::TaskLog tasks;
    open(2, "{}");
    // The log has to be plugged in before the purchase, or the task would be reported without
    // being counted.
    ports::plug<ports::DailyTasksPort>(engine::sceneRoot().addChild("Tasks"), tasks);
    // The look at the appliance tab shows that the second card has followed to 1/9 as well, so the
    // count is read after both had their chance to report.
    play("tap RecommendedList/Tandoor/UpgradeButton\nwait 2\ntap ApplianceTab\nuntil 1/9 0\nkill");
    EXPECT_EQ(tasks.total(DailyTaskName::upgradeDone), 1);
}

TEST_F(Market, ABrokenOrPartialRemoteListLeavesTheOtherRecommendations) {
    open(2, "{}");
    UIMarket& market = *uiRoot().market;
    // The first text breaks off inside the Southern list. Its Northern list is empty and complete,
    // yet the one card stays, so a broken text is dropped as a whole. Only an intact text with an
    // empty Northern list takes the card away, and one that leaves the North out changes nothing
    // there.
    const std::pair<const char*, std::size_t> cases[] = {{R"({"NorthRecommendList": [], "SouthRecommendList": [{)", 1},
                                                         {R"({"SouthRecommendList": []})", 1},
                                                         {R"({"NorthRecommendList": []})", 0}};
    for (const auto& [text, cards] : cases) {
        ckFireCompleteTask::instance->recommendedListAllCuisine = text;
        // The text is read first and the market rebuilt from it afterwards; in the other order
        // each case would show the cards of the one before.
        market.SetAllCuisineRecommendFromRC();
        market.SetCuisineMarket();
        EXPECT_EQ(market.GetRecomandedList().size(), cards) << text;
    }
}

TEST_F(Market, RecommendationsSkipWhatTheKitchenCannotSell) {
    open(10, R"({"CuisinData": [{"appliancesUpgrade": [{"itemID": 1, "upgradeLevel": 40, "maxLevel": 9}]}]})");
    // The stored level of 40 is cut to the maximum of 9.
    EXPECT_EQ(tandoorLevel(), 9);
    UIMarket& market = *uiRoot().market;
    // The first entry names an unknown item, the second an unknown type, and the third a tandoor
    // level beyond its maximum of 9. Just the last one, the paneer, can be sold.
    market.LoadTheseRecommended({{.iSujectUpgradeLvl = 1, .ID = 77, .type = 1},
                                 {.iSujectUpgradeLvl = 1, .ID = 3, .type = 9},
                                 {.iSujectUpgradeLvl = 50, .ID = 1, .type = 1},
                                 {.iSujectUpgradeLvl = 1, .ID = 3, .type = 0}},
                                10, EnumCusine::Northen);
    ASSERT_EQ(market.GetRecomandedList().size(), 1u);
    EXPECT_EQ(market.RecommendedCards.front()->root->name, "Paneer");
    // A card that is not needed stays in the list and is switched off, so the size of
    // RecommendedCards does not tell how many are shown.
    EXPECT_FALSE(market.RecommendedCards.at(1)->root->isActiveSelf());
}

TEST_F(Market, ATabWithNothingInItYetShowsALockAndSwallowsItsTap) {
    open(5, "{}");
    const UIMarket& market = *uiRoot().market;
    EXPECT_TRUE(isLocked(market.decorbutn));
    EXPECT_FALSE(isLocked(market.applianceBtn) || isLocked(market.foodbutn));
    // Choosing a tab first gives a known page that must still be open after the tap on the locked
    // one.
    play("tap ApplianceTab\nwait 0.3");
    // A locked tab is no target for the driver, so the step itself fails with an exception.
    EXPECT_THROW(play("tap DecorTab"), drive::StepError);
    EXPECT_TRUE(market.applianceMarket->isActiveSelf());
}

TEST_F(Market, BeforeTheSecondWinItClosesItselfWithoutALesson) {
    open(2, "{}");
    play("tap UIMarket/Close\nwait 1");
    // open needs a market that stays open, so the second win is taken back afterwards, which
    // leaves one.
    ckGameController::CuisineInfo().levels.pop_back();
    // With no lesson marked as given, its absence below is due to the missing win.
    ckGameController::CuisineInfo().listUiTutorialID.clear();
    play(
        "tap UILevelSelect/Market\nwait 1\ngone UIMarket/Root 0\ngone UItutorial/Root 0\nuntil UILevelSelect/Market 0");
}

}  // namespace
}  // namespace zestora
