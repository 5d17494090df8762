/*
 * Plays the level that leads to a market lesson and checks when the lesson appears, which item it
 * upgrades and when it counts as learnt. Each test runs once per entry of the lessons table,
 * starting from the map with that level still to be won. playLevel ends on the result panel, the
 * test taps on from there to the market, and followLesson then expects the first sentence to come
 * up. The learnt state is read from the same progress list that the fixture prepares.
 */
#include "actors/coin_counter.h"
#include "core/level/level_configure.h"
#include "core/level/list_operation.h"
#include "market_test.h"
#include "ui/ingame/hud.h"

namespace zestora {
namespace {

// One test reads the first two sentences by index, so an entry needs at least two, in the order in
// which they are shown.
struct Lesson {
    int level;  ///< after which it is given; also its id
    std::vector<std::string> sentences;
    UpgradeCardType kind;
    int itemId;
};

const Lesson lessons[] = {
    {2, {"Welcome to the market", "A better tandoor", "Lovely!"}, UpgradeCardType::ApplianceUpgrade, 1},
    {3, {"Finer ingredients", "Upgrade the paneer"}, UpgradeCardType::FoodUpgrade, 3},
    {10, {"Guests wait longer", "A new table"}, UpgradeCardType::DecorUpgrade, 100},
};

/// Someone about to play the lesson's level, who has had every lesson in the kitchen.
class MarketLessons : public Market, public ::testing::WithParamInterface<Lesson> {
protected:
    void SetUp() override {
        // One less than the lesson's level: the lesson of level 10 starts from "north 9", with
        // level 10 next.
        playHome(fmt::format("north {}", lesson().level - 1));
        player().isTapAndHoldTuorialfinished = true;
        progress().listLevelTutorialsFinished.push_back(lesson().level);
        // isLearnt searches this same list, so the lesson's own id must stay out of it here.
        ListOperation::addOnce(progress().listUiTutorialID, DataConst::powerUpTutorialID);
        play("tap SelectCuisine\nwait 1\ntap UICuisineScreen/NorthernDelight");
        // The second level opens by itself.
        if (lesson().level > 2) {
            chooseLevel();
        }
    }

    void chooseLevel() { play(fmt::format("until Level{0}\nwait 1\ntap Level{0}", lesson().level)); }

    /// Nobody cooks: the score is handed out.
    void playLevel(bool isWon) {
        uiRoot().continueGORemoteData.enableAd = false;
        play("until UIPreLevelSelection/Play\nwait 1\ntap UIPreLevelSelection/Play\nwait 6");
        // The coins have to be in before TimeOver ends the level: one star's worth leads to the
        // Win panel, a single coin to Lose.
        CkCoinCounter::IncrementCoinScore(isWon ? LevelConfigure::OneStarCoinsValue() : 1);
        uiRoot().hud->ingameHud.TimeOver();
        play(fmt::format("until {}/Next\nwait 3", isWon ? "Win" : "Lose"));
    }

    void followLesson() {
        for (const std::string& sentence : lesson().sentences) {
            play(fmt::format("wait 1.1\nfollow \"{}\"", sentence));
        }
        play("gone UItutorial/Root 2\nwait 1.1");
        EXPECT_TRUE(isLearnt());
    }

    static const Lesson& lesson() { return GetParam(); }
    static PlayerData::CuisineData& progress() { return ckGameController::CuisineInfo(); }
    static bool isLearnt() { return ListOperation::contains(progress().listUiTutorialID, lesson().level); }
};

TEST_P(MarketLessons, CompleteAfterALossAndAVisitInBetween) {
    playLevel(false);
    play("tap Lose/Next\nuntil UILevelSelect/Market\ntap UILevelSelect/Market\nwait 1\ngone UItutorial/Root 0");
    // While level 2 is not yet won the market closes by itself, so that lesson has no close button
    // to tap here.
    if (lesson().level > 2) {
        play("gone DecorTab 0\ntap UIMarket/Close");
    }
    EXPECT_FALSE(isLearnt());

    chooseLevel();
    playLevel(true);
    play("tap Win/Next");
    followLesson();
    EXPECT_EQ(levelOf(lesson().kind, lesson().itemId), 1);

    // The lesson may end with the market open or already closed; the level screen is needed either
    // way.
    if (drive::isPresent("UIMarket/Close")) {
        play("back");
    }
    // A second visit must start without any lesson, as it has been learnt by now.
    play("until UILevelSelect/Market 1\ntap UILevelSelect/Market\nwait 1\ngone UItutorial/Root 0\ntap UIMarket/Close");
}

TEST_P(MarketLessons, WaitForTheNextVisitWhenTheMarketIsLeftAtOnce) {
    playLevel(true);
    uiRoot().uiMarketButton = true;  // or the daily challenges introduce themselves
    // The market opens by itself after the win and is left before the first sentence is followed,
    // so the lesson has to start on the visit that the player makes.
    play("tap Win/Next\nuntil UIMarket/Close 1\nback\nwait 1\ngone UItutorial/Root 0\ntap UILevelSelect/Market");
    followLesson();
}

TEST_P(MarketLessons, LeaveAWayOnToSomeoneWithoutCoins) {
    playLevel(true);
    play("wait 5\ntap Win/Next");
    // Emptied before the lesson reaches its purchase, so following the second sentence ends in the
    // popup for missing coins. The item then stays at level 0, and both screens must still close.
    player()._coins = 0;
    play(fmt::format("follow \"{}\"\nfollow \"{}\"", lesson().sentences.at(0), lesson().sentences.at(1)));
    play("wait 1\ntap UIInsufficientCoin/Close\nwait 1\ntap UIMarket/Close\nwait 1\ntap UILevelSelect/Back");
    EXPECT_EQ(levelOf(lesson().kind, lesson().itemId), 0);
}

INSTANTIATE_TEST_SUITE_P(Northern, MarketLessons, ::testing::ValuesIn(lessons),
                         [](const auto& each) { return fmt::format("Level{}", each.param.level); });

}  // namespace
}  // namespace zestora
