/*
 * Checks the screen before a level: how power-ups are offered, bought, picked, dropped and used
 * up, in the ordinary kitchens and in the festival. A test opens level ten, puts its own power-ups
 * into the level's slots and has the screen drawn again. It then buys or picks through the buttons
 * and starts the level. The stock in the player's data and the flags of the power-up controller
 * show what was spent and what took effect.
 */
#include "actors/chef/player_controller.h"
#include "actors/power_up_controller.h"
#include "core/level/level_configure.h"
#include "core/ports/live_ops.h"
#include "level_menus_test.h"
#include "support/task_log.h"
#include "ui/menus/level_select.h"
#include "ui/menus/pre_level_select.h"

namespace zestora {
namespace {

using enum EnumPowerUps;

class PreLevel : public LevelMenusTest {
protected:
    /// Opens a level with offers of the test's own choosing.
    void offer(EnumPowerUps first, EnumPowerUps second = None, EnumPowerUps third = None) {
        // The level is opened first and its offers are overwritten afterwards, so opening it
        // cannot replace them. ShowRoot then draws the slots from the new values.
        openLevelTen();
        Level& level = LevelConfigure::instance->currentLevel;
        level.isOfferedfromStart = true;
        level.powerUp = first;
        level.powerUp2 = second;
        level.powerUp3 = third;
        play("send UIPreLevelSelection ShowRoot\nwait 0.5");
    }

    void startLevel() {
        play("tap UIPreLevelSelection/Play\nwait 4");
        // A failed assertion leaves only this helper. The calling test goes on, and its later
        // checks may fail as a result.
        ASSERT_EQ(gameState(), GameState::InGame);
    }

    void quitLevel() { play("send UIPreLevelSelection ShowLevelFailfromPauseQuit\nwait 4"); }

    static ckPowerUpController& powerUps() { return *ckPowerUpController::instance; }

    static void expectTextsOfAtLeast(const engine::Object& object, float size) {
        // Objects without a text are passed over, but their children are still visited, so the
        // whole tree below the object is covered.
        if (const auto text = object.find<engine::Text>()) {
            EXPECT_GE(text->size, size) << object.path();
        }
        for (const auto& child : object.children()) {
            expectTextsOfAtLeast(*child, size);
        }
    }
};

TEST_F(PreLevel, EveryPowerUpIsBoughtFeltAndUsedUp) {
    struct Case {
        EnumPowerUps kind;
        // A pointer to a member lets the one loop below read a different counter of the player's
        // data in each case.
        int PlayerData::*stock;
        // Asked twice per case, before the purchase and after the start, so it has to read the
        // live flag and not a stored value.
        std::function<bool()> isFelt;
    };
    const std::vector<Case> cases{
        {Fast_Tamsi, &PlayerData::fastTamsiIndex, [] { return ckGameController::Player()->isFastPowerUpActive; }},
        {Guranteed_Tip, &PlayerData::guaranteedTipIndex, [] { return powerUps().isGurantedTip; }},
        {Cooking_Boost, &PlayerData::cookingBoostIndex, [] { return powerUps().isCookingBoost; }},
        {Precooked_Meal, &PlayerData::premiumItemIndex, [] { return powerUps().GetSpecialDish() != nullptr; }},
        {No_Burn, &PlayerData::noBurningIndex, [] { return powerUps().isNoBurn; }},
        {Double_Tip, &PlayerData::doubleTipIndex, [] { return powerUps().isDoubleTip; }},
        {Head_Start, &PlayerData::headStartIndex, [] { return powerUps().isHeadStart; }},
    };
    openLevelSelect();
    for (const Case& each : cases) {
        SCOPED_TRACE(formats::enumName(each.kind));
        // The balance is set anew in each round. The second slot costs 4, so 5 gems leave 1.
        player()._gems = 5;
        // The power-up under test goes into the second slot, which is sold for gems. The first
        // slot is only filler.
        offer(Fast_Tamsi, each.kind);
        // Also proves that quitting the round before left no effect of this kind behind.
        ASSERT_FALSE(each.isFelt());

        play("tap Buy2");
        EXPECT_EQ(player()._gems, 1);
        // Buying puts one into the stock, and only the start of the level takes it out again.
        EXPECT_EQ(player().*each.stock, 1);

        startLevel();
        EXPECT_TRUE(each.isFelt());
        EXPECT_EQ(player().*each.stock, 0);
        quitLevel();
    }
}

TEST_F(PreLevel, OnlyTheLastPickIsSpent) {
    openLevelSelect();
    // The third slot was left at None and must appear locked.
    player().noBurningIndex = 2;
    offer(Double_Tip, No_Burn);
    EXPECT_TRUE(shows("Slot3/Lock"));

    // The video adds one double tip and picks it at once, which is why Drop1 appears. Use2 then
    // moves the pick, and the first slot offers Use1 again. So the start takes one from the two of
    // No_Burn and leaves the double tip in stock.
    play("tap WatchForPowerUp\nuntil Drop1\nexpect doubleTipIndex 1\ntap Use2\nuntil Use1");
    startLevel();
    play("expect doubleTipIndex 1\nexpect noBurningIndex 1");
    EXPECT_TRUE(powerUps().isNoBurn);
    EXPECT_FALSE(powerUps().isDoubleTip);
}

TEST_F(PreLevel, APickCostsNothingUnlessTheLevelStartsWithIt) {
    openLevelSelect();
    player().noBurningIndex = 3;

    // Three ways of not using the power-up follow: going back after pressing Play, starting
    // without a pick, and dropping the pick before the start. The stock of 3 is checked once at
    // the end, so it covers them all.
    offer(No_Burn);
    play("tap Use1\ntap UIPreLevelSelection/Play\ntap UIPreLevelSelection/Back\nwait 2");
    EXPECT_EQ(gameState(), GameState::Menu);

    // Opening the level again must not bring back the pick made before.
    offer(No_Burn);
    startLevel();
    EXPECT_FALSE(powerUps().isNoBurn);
    quitLevel();

    offer(No_Burn);
    play("tap Use1\nwait 0.5\ntap Drop1");
    startLevel();
    EXPECT_FALSE(powerUps().isNoBurn);
    play("expect noBurningIndex 3");
}

TEST_F(PreLevel, APowerUpEarnedByAVideoOutlastsAKill) {
    openLevelSelect();
    offer(No_Burn);
    // The game is killed as soon as the pick shows, so the earned power-up must already be saved
    // by then.
    play("tap WatchForPowerUp\nuntil Drop1\nkill\nuntil SelectCuisine\nexpect noBurningIndex 1");
}

TEST_F(PreLevel, TooFewGemsBuyNothing) {
    openLevelSelect();
    // One gem short of the second slot's price of 4. The popup must come up, and neither the
    // balance nor the stock may change.
    player()._gems = 3;
    offer(Fast_Tamsi, No_Burn);
    play("tap Buy2\nuntil UIInsufficientGemsPopup/Root\nuntil BackPanel 0\nexpect _gems 3\nexpect noBurningIndex 0");
    EXPECT_FALSE(powerUps().isPowerUpActivated);
}

TEST_F(PreLevel, WithTheNoVideoSwitchTheFirstOfferCostsGemsWhileNoVideoIsToBeHad) {
    // No rewarded video can be had for the whole test. While the switch is off, the first slot
    // still shows its video button and no price.
    play(R"(settings {"ads": {"rewarded": false}})");
    openLevelSelect();
    offer(No_Burn);
    play("until WatchForPowerUp 0\ngone Buy1 0\ntap UIPreLevelSelection/Back\nwait 1");

    powerUps().powerUpRemoteData.remotePowerUpWithVideo->enablePowerUpOnNoVideo = true;
    offer(No_Burn);
    // The first slot costs 5, so 20 gems become 15. The purchase also picks the power-up, so Buy1
    // disappears.
    play("gone WatchForPowerUp 0\ntap Buy1\nexpect _gems 15\nexpect noBurningIndex 1\ngone Buy1 0");
    EXPECT_TRUE(powerUps().isPowerUpActivated);
}

TEST_F(PreLevel, AStartCountsForTheKitchensTaskAndTheThirdAlsoAsAReplay) {
    support::TaskLog tasks;
    openLevelSelect();
    ports::plug<ports::DailyTasksPort>(engine::sceneRoot().addChild("Tasks"), tasks);

    // The level has been played once before.
    for (int start = 0; start < 2; ++start) {
        offer(None);
        startLevel();
        quitLevel();
    }
    using enum DailyTaskName;
    EXPECT_EQ(tasks.names(), (std::vector{playNorthan, playNorthan, replayLevel}));
    // Ends the game while the task log, a local object that the port was given, still exists.
    play("kill");
}

TEST_F(PreLevel, TheFestivalSellsItsOfferForCoinsOnceALevel) {
    openLevelSelect();
    offer(No_Burn);
    // The ordinary screen has set up the offer by now. From here on the level counts as a festival
    // one.
    ckGameController::SetCurrentCusine(EnumCusine::SpecialEventCuisine);
    // One coin short of the price of 500, so the tap leads to the notice with the shop button.
    player()._coins = 499;
    play("send UIFestivalPreLevel ShowScreen\nwait 1\ntap BuyWithCoins\nuntil \"GO TO SHOP\"\nwait 1");
    EXPECT_FALSE(powerUps().isPowerUpActivated);

    player()._coins = 600;
    // 600 less 500 leaves 100. The stock stays at 0, because a festival purchase is switched on
    // directly and not stored.
    play("tap UIPopupInfo/Close\nwait 1\ntap BuyWithCoins\nexpect _coins 100\nexpect noBurningIndex 0");
    // Showing the root again must keep the purchase and must not sell it a second time.
    play("send UIFestivalPreLevel ShowRoot\nwait 1");
    EXPECT_TRUE(powerUps().isPowerUpActivated);
    EXPECT_FALSE(shows("BuyWithCoins"));

    // A higher number makes it a new level. ShowScreen must then drop the old purchase and offer
    // the power-up again.
    ++LevelConfigure::instance->currentLevel.levelNumber;
    play("send UIFestivalPreLevel ShowScreen\nuntil BuyWithCoins 1");
    EXPECT_FALSE(powerUps().isPowerUpActivated);
}

TEST_F(PreLevel, EveryDescriptionFitsItsCardAtFullSizeAndTheCardFitsTheWidestScreen) {
    play("size 2340x1080");
    openLevelSelect();
    offer(Guranteed_Tip, Fast_Tamsi, Cooking_Boost);
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        const std::string card = fmt::format("UIPreLevelSelection/Slot{}", slot);
        const std::string offer = card + "/Offer/";
        expectTextsOfAtLeast(drive::findAnyObject(card), 22);
        auto& description = drive::findAnyObject(offer + "Description").get<engine::Text>();
        const engine::Vec2 room = description.object().size();
        // Puts the text of each known power-up into this card in turn, not just the three on
        // offer. The height it needs at the card's width must fit the height of its box.
        for (const auto& power : powerUps().PowerData) {
            description.setText(power->details);
            EXPECT_LE(description.preferredSize(room.x).y, room.y) << power->details;
        }
        // The description fills its box up to the edges, so that box must not touch the parts of
        // the card around it.
        for (const std::string& other :
             {offer + "Header", offer + "Picture", offer + "Stock", fmt::format("UIPreLevelSelection/Use{}", slot)}) {
            EXPECT_FALSE(overlap(offer + "Description", other)) << other;
        }
        for (const char* other : {"BestStars/Star1", "BestStars/Star3", "UIPreLevelSelection/Play"}) {
            EXPECT_FALSE(overlap(card, other)) << other;
        }
    }
    EXPECT_FALSE(overlap("UIPreLevelSelection/WatchForPowerUp", "UIPreLevelSelection/Play"));
    const engine::Box screen = boxOf("UIPreLevelSelection");
    EXPECT_TRUE(isWithin(boxOf("UIPreLevelSelection/Ribbon"), screen));
    EXPECT_TRUE(isWithin(boxOf("UIPreLevelSelection/Play"), screen));
}

TEST_F(PreLevel, AQuitIsForgottenByTheNextLevelThatLoads) {
    openLevelSelect();
    offer(None);
    startLevel();
    quitLevel();
    EXPECT_TRUE(ports::preLevel().isGameQuitFromMiddle);
    EXPECT_TRUE(shows("Level19"));

    // Loads a level directly, without going through the pre-level screen, and this alone has to
    // clear the mark of the quit.
    ASSERT_TRUE(UILevelSelect::prepareLevel(1));
    EXPECT_FALSE(ports::preLevel().isGameQuitFromMiddle);
}

}  // namespace
}  // namespace zestora
