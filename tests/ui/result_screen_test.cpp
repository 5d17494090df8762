/*
 * Ends a level with a chosen number of stars and checks what the result screen then pays, shows
 * and leads to. The tests share one order: openLevel, startLevel, a coins() reading, endLevelWith,
 * whose return value is the score that expected balances are built from, and then play() with
 * script commands that wait, tap and look for objects by path. Where coins() is read decides which
 * payments fall into the difference. A table of departures drives one test through many ways of
 * leaving the screen; the other tests cover replays, losses, repeated endings and state left over
 * from an earlier play.
 */
#include "ui/ingame/result_screen.h"

#include "actors/customers/customer_generator.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/ports/reports.h"
#include "core/ports/tutorial.h"
#include "engine/space/collider.h"
#include "engine/ui/text.h"
#include "support/level_test.h"
#include "ui/framework/fly_to_pos.h"

namespace zestora {
namespace {

using ResultScreenTest = support::LevelTest;
using Names = std::vector<std::string>;

// The card is awaited before its absence is, since right after the tap it may not be open yet. The
// closing newline lets callers append commands directly.
constexpr std::string_view watchVideo = "tap Double\nuntil VideoCard/Root\ngone VideoCard/Root\n";

// One way to leave the result screen. The name becomes part of the test's name, so it must be
// unique and hold nothing but letters, digits and underscores.
struct Departure {
    std::string name;
    std::string commands;  ///< from the moment that the screen opens
    // Set where the commands watch the video to its end, which earns the score a second time;
    // VideoCutShort closes it early and leaves this false.
    bool isDoubled = false;
};

// GoogleTest finds this by argument type and prints the name in messages instead of the struct's
// bytes.
std::ostream& operator<<(std::ostream& out, const Departure& departure) {
    return out << departure.name;
}

// Builds 24 cases: six written out, three that stop while the coins are being doubled, and five
// moments for each of the three buttons.
std::vector<Departure> departures() {
    std::vector<Departure> all{{"QuitBeforeTheThirdStar", "wait 0.5\nquit"},
                               {"KilledInTheBackground", "wait 0.5\nbackground\nkill"},
                               {"KilledAtOnce", "wait 0.5\nkill"},
                               {"BackFromTheBackground", "wait 0.5\nbackground\nforeground\nwait 10\ntap Win/Next"},
                               {"AfterTheStore", "wait 0.5\ntap CoinGroup\nwait 4\nback\nwait 1\ntap Win/Home"},
                               {"VideoCutShort", "wait 1\ntap Double\nuntil CloseVideo\ntap CloseVideo\nwait 3\n"
                                                 "until Double 0\ntap Win/Next"}};
    const std::string doubled = "wait 3\n" + std::string(watchVideo);
    all.push_back({"QuitWhileDoubling", doubled + "wait 0.7\nquit", true});
    all.push_back({"BackKeyWhileDoubling", doubled + "wait 0.7\nback\ntap Win/Next", true});
    all.push_back({"KilledWhileDoubling", doubled + "wait 0.7\nkill", true});

    // The word serves both as the button's name under Win and as the start of the test name:
    // "Next" gives "tap Win/Next" and NextAtOnce. It is a std::string so that + can join it to
    // literals.
    for (const std::string way : {"Next", "Replay", "Home"}) {
        const std::string leave = "tap Win/" + way;
        all.push_back({way + "AtOnce", "until Win/" + way + "\nwait 0.1\n" + leave});
        // Leaves with no wait once the video card is gone, and the doubled score is expected all
        // the same.
        all.push_back({way + "BeforeTheVideoPays", doubled + leave, true});
        all.push_back({way + "WhileDoubling", doubled + "wait 0.7\n" + leave, true});
        all.push_back({way + "WhileTheCoinsFly", doubled + "wait 2.4\n" + leave, true});
        all.push_back({way + "AfterEverything", doubled + "wait 12\n" + leave, true});
    }
    return all;
}

class LeavingTheResult : public support::LevelTest, public ::testing::WithParamInterface<Departure> {};

TEST_P(LeavingTheResult, CreditsEveryRewardExactlyOnce) {
    openLevel();
    startLevel();
    const int before = coins();
    const int bonus = level().levelBojectiveBonusAmount;
    // With a bonus of 0 a lost or repeated bonus would go unnoticed.
    ASSERT_GT(bonus, 0);
    const int score = endLevelWith(3);

    play(GetParam().commands);
    // The wait lets late payments arrive, and the kill makes the balance come from what was stored
    // rather than from memory.
    play("wait 12\nkill\nwait 1");
    // With 100 before, a score of 300 and a bonus of 50, the balance is 450, or 750 after the
    // video.
    EXPECT_EQ(coins(), before + score + bonus + (GetParam().isDoubled ? score : 0));
}

INSTANTIATE_TEST_SUITE_P(, LeavingTheResult, ::testing::ValuesIn(departures()),
                         [](const auto& test) { return test.param.name; });

TEST_F(ResultScreenTest, ReplayKeepsTheBestStarsAndPaysNoSecondBonus) {
    openLevel();
    startLevel();
    endLevelWith(3);

    // The first win has taken the bonus and the three stars. A replay with as many stars and one
    // with fewer both pay the bare score, and the stored stars stay at 3.
    for (const int stars : {3, 1}) {
        play("wait 3\ntap Win/Replay");
        EXPECT_EQ(openScreens(), (Names{"UIHomeScreen", "UICuisineScreen", "UILevelSelect", "UIPreLevelSelection"}));
        startLevel();
        // Read after the replay has started, so that what the previous result paid is not counted
        // again.
        const int before = coins();
        const int score = endLevelWith(stars);
        playthrough.wait(4);
        EXPECT_EQ(coins(), before + score);
        EXPECT_EQ(ckGameController::GetLevelData(levelNumber).levelStars, 3);
    }
}

TEST_F(ResultScreenTest, StarsLightAgainAfterLeavingByHome) {
    openLevel();
    startLevel();
    endLevelWith(3);
    play("until Win/Star3/Lit 3\nwait 3\ntap Win/Home");
    EXPECT_EQ(openScreens(), Names{"UIHomeScreen"});

    openLevel();
    startLevel();
    const int score = endLevelWith(2);
    // Star1 has to be dark when the second result opens, which shows that the light of the first
    // win was put out. Star3 is checked after the wait, when a third star would have had time to
    // light.
    play("gone Win/Star1/Lit 0\nuntil Win/Star2/Lit 3\nwait 4\ngone Win/Star3/Lit 0");
    EXPECT_EQ(engine::findObject("CoinReward")->findInChildren<engine::Text>()->text(), fmt::format(" {}", score));
    play("tap Win/Next");
    EXPECT_EQ(openScreens(), (Names{"UIHomeScreen", "UICuisineScreen", "UILevelSelect", "UIMarket"}));
}

TEST_F(ResultScreenTest, AQuitLevelLeavesNoStarToTheNextResult) {
    openLevel();
    startLevel();
    // Earns enough for the last star before quitting, so anything carried over would light stars
    // that the later one-star result must not have.
    CkCoinCounter::IncrementCoinScore(level().coinsRequiredForStars.back());
    play("wait 1\ntap LevelHud/Pause\nwait 1\ntap QuitLevel\nwait 1\ntap Yes\nwait 3");
    play("tap UICuisineScreen/NorthernDelight\nwait 3\ntap Level1");
    startLevel();
    endLevelWith(1);
    play("until Win/Star1/Lit 3\nwait 4\ngone Win/Star2/Lit 0");
}

TEST_F(ResultScreenTest, EverythingIsPaidWhenThePoolHasNoCoinLeft) {
    openLevel();
    startLevel();
    // Coins taken here are not given back, so the loop ends when take() has none left and the
    // result must pay without flying coins.
    while (UIFlyToPos::take("Coin_ToHUD", {})) {
    }
    const int before = coins();
    const int score = endLevelWith(3);
    play("wait 4\n" + std::string(watchVideo) + "wait 4");
    EXPECT_EQ(coins(), before + 2 * score + level().levelBojectiveBonusAmount);
}

TEST_F(ResultScreenTest, ServedCountsEveryoneWhoCame) {
    openLevel();
    startLevel();
    // A lesson's customer was served on top of the level's own, and one of those left hungry.
    ckCustomerGenerator& guests = *ckCustomerGenerator::cGenerator;
    const int levelGuests = level().totalNumberOfCustomersToServe;
    // With 5 planned guests, 6 came and 5 were served, so the label must read 5/6 and not 5/5.
    guests.TotalCustomersApper = levelGuests + 1;
    guests.TotalServedCustomers = levelGuests;
    endLevelWith(1);
    play(fmt::format("until \"{}/{}\" 3", levelGuests, levelGuests + 1));
}

/// The stars of the first play, and so the button that replays it.
class ReplayingTheLevel : public support::LevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReplayingTheLevel, CountsOnlyTheCustomersOfTheNewPlay) {
    const int firstStars = GetParam();
    const std::string replay = firstStars > 0 ? "Win/Replay" : "Lose/Replay";
    openLevel();
    startLevel();
    // The first play: everybody came, one was served, one left angry and something was thrown away.
    ckCustomerGenerator& guests = *ckCustomerGenerator::cGenerator;
    // The same generator is read again after the replay. The values set below differ from those of
    // a fresh play, so a missed reset shows.
    const int levelGuests = level().totalNumberOfCustomersToServe;
    guests.TotalCustomersApper = levelGuests;
    guests.TotalServedCustomers = 1;
    guests.TotalServedCustomersWithHighPations = 1;
    guests.customerGoneAngry = true;
    guests.noTrash = false;
    ports::reports().ItemTrashCount = 1;
    endLevelWith(firstStars);
    play(fmt::format("until {0}\nwait 3\ntap {0}", replay));

    startLevel();
    EXPECT_EQ(guests.getTotalNumberOfCustomerServedWithHighPations(), 0);
    EXPECT_FALSE(guests.customerGoneAngry);
    EXPECT_TRUE(guests.noTrash);
    EXPECT_EQ(ports::reports().ItemTrashCount, 0);
    // A customer of the new play orders, and nobody is served.
    const int cameBefore = guests.getTotalNumberOfCustomerApperd();
    // At least one guest of the new play has to come, or the count checked at the end would say
    // nothing about new arrivals.
    ASSERT_TRUE(playthrough.waitUntil([&] { return guests.getTotalNumberOfCustomerApperd() > cameBefore; }, 30));
    endLevelWith(0);
    // The second number is the level's planned total even if fewer have come: with 5 planned and
    // one arrived it is 0/5. A served guest kept from the first play would give 1/5.
    play(fmt::format("until \"0/{}\" 3", levelGuests));
}

INSTANTIATE_TEST_SUITE_P(, ReplayingTheLevel, ::testing::Values(3, 0),
                         [](const auto& test) { return test.param > 0 ? "AfterAWin" : "AfterALoss"; });

TEST_F(ResultScreenTest, StarEffectsGoOneByOneAndNoFurther) {
    openLevel();
    startLevel();
    endLevelWith(3);
    playthrough.wait(4);
    UIResultScreen& screen = UIResultScreen::inUse();
    // Each call puts out the next effect in order. One that put out two would fail the first check
    // of the following round.
    for (const auto& effect : screen.vfxStars) {
        EXPECT_TRUE(effect->isActiveSelf());
        screen.DisableEffects();
        EXPECT_FALSE(effect->isActiveSelf());
    }
    // One call more than there are effects must be harmless.
    EXPECT_NO_THROW(screen.DisableEffects());
}

TEST_F(ResultScreenTest, ALossPaysItsCoinsAndLeadsToLevelSelect) {
    openLevel();
    startLevel();
    const int before = coins();
    const int score = endLevelWith(0);
    // A loss offers neither doubling nor gems, and the back key must leave the screen standing,
    // since Lose/Next is tapped after it.
    play("wait 1.5\ngone Double 0\ngone GemGroup 0\nback\ntap Lose/Next");

    EXPECT_EQ(coins(), before + score);
    EXPECT_EQ(openScreens(), (Names{"UIHomeScreen", "UICuisineScreen", "UILevelSelect"}));
}

TEST_F(ResultScreenTest, ACuisineThatUnlocksIsShownAlsoAfterALoss) {
    openLevel();
    startLevel();
    endLevelWith(0);
    // Adding the whole threshold reaches it whatever the total was. Next then stops at the cuisine
    // screen instead of going on to level select.
    ckGameController::AddTotalStars(ckLevelController::instance->iCusineUnlockLevels.at(1));
    play("wait 1.5\ntap Lose/Next");
    EXPECT_EQ(openScreens(), (Names{"UIHomeScreen", "UICuisineScreen"}));
}

TEST_F(ResultScreenTest, TheEndOfALevelSurvivesRepeatsAndPauses) {
    openLevel();
    startLevel();
    const int before = coins();
    CkCoinCounter::IncrementCoinScore(7);

    // The first report ends the level. The pause, the trip to the background, the second report
    // and the call for the win screen come after it and must neither pay the 7 coins again nor
    // turn the loss into a win.
    ckGameController::controller->ReportTimeOver();
    play("tap LevelHud/Pause\nback\nbackground\nforeground\nwait 0.3");
    ckGameController::controller->ReportTimeOver();
    UIResultScreen::inUse().ShowWinScreen();
    play("until Lose/Next 2\nwait 3");

    EXPECT_EQ(state(), GameState::End);
    EXPECT_EQ(coins(), before + 7);
}

TEST_F(ResultScreenTest, ALevelThatEndsInTheBurntDishLessonLeavesTheKitchenUsable) {
    openLevel();
    startLevel();
    const engine::Collider& plate = *engine::findObject("RawPlate1")->findInChildren<engine::Collider>();
    // With this flag set, the burnt dish starts the lesson, which switches the plate's collider
    // off. The assertion below confirms that, as otherwise finding it enabled at the end would
    // prove nothing.
    ports::tutorial().isTrashTutorial = true;
    ckGameController::controller->OnFoodBurn(engine::findObject("LeftCooker1"));
    playthrough.wait(1);
    ASSERT_FALSE(plate.isEnabled());

    endLevelWith(0);
    EXPECT_TRUE(plate.isEnabled());
    play("wait 1.5\ntap Lose/Replay");
}

TEST_F(ResultScreenTest, TheChestPaysTheCoinsWithTheBonus) {
    openLevel();
    startLevel();
    const int score = endLevelWith(1);
    // Read after the level has ended, yet the score is still part of the expected sum: the result
    // pays it later, together with the bonus.
    const int before = coins();
    play("send UIResultScreen ShowChestForReward\nuntil ChestCoins 2\ngone Chest 2\nwait 2");
    EXPECT_EQ(coins(), before + score + level().levelBojectiveBonusAmount);
}

}  // namespace
}  // namespace zestora
