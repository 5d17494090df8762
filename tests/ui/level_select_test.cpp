/*
 * Checks the level select screen: which day it opens on, what the cards show, how the days turn,
 * and how a new result is played out. The tests start from the eighteen won levels or replace the
 * records with their own, then have the screen show itself again and read it by path. A card's
 * look follows from its record and from the records before it.
 */
#include "ui/menus/level_select.h"

#include "engine/anim/skeleton.h"
#include "level_menus_test.h"
#include "liveops/daily_challange.h"

namespace zestora {
namespace {

class LevelSelect : public LevelMenusTest {
protected:
    /// Rewrites the open cuisine's records, and comes back to the screen as from the pre-level screen.
    void showRecords(const std::vector<int>& stars) {
        auto& records = ckGameController::CuisineInfo().levels;
        records.clear();
        for (const int earned : stars) {
            // The number comes from the count before the push, so records run from 1 without gaps.
            // For stars {0, 2}, level 1 gets no stars and level 2 gets two.
            records.push_back({static_cast<int>(records.size()) + 1, 1, earned, false, false});
        }
        ckGameController::CuisineInfo().currentLevel = static_cast<int>(stars.size());
        // The screen has to be shown again, since changing the records does not by itself redraw
        // the cards.
        play("send UILevelSelect ShowRootReverse\nwait 2");
    }

    static std::string day() { return textOf("UILevelSelect/Ribbon/Title"); }
};

TEST_F(LevelSelect, OpensOnTheNextLevelWithTheSavedStars) {
    openLevelSelect();
    EXPECT_EQ(day(), "DAY 2");
    // The total is three stars for each of the sixty levels, which makes 180.
    EXPECT_EQ(textOf("EarnedStars/Amount"), "43/180");
    EXPECT_TRUE(shows("Level14/Star2"));
    EXPECT_FALSE(shows("Level14/Star3"));
    EXPECT_TRUE(shows("Level19/PlayMark"));
    EXPECT_FALSE(shows("Level20"));
}

TEST_F(LevelSelect, ALockedCardShowsItsNumberAboveThePadlock) {
    openLevelSelect();
    EXPECT_TRUE(shows("Level20/LockedNumber"));
    EXPECT_EQ(textOf("Level20/LockedNumber"), "20");
    EXPECT_FALSE(shows("Level20/Number"));
    EXPECT_GT(boxOf("Level20/LockedNumber").min.y, boxOf("Level20").centre().y) << "the padlock has the lower half";
    // One card is already won and the other is next to play, so neither may carry the number meant
    // for locked cards.
    for (const char* open : {"Level14/LockedNumber", "Level19/LockedNumber"}) {
        EXPECT_FALSE(shows(open)) << open;
    }
}

TEST_F(LevelSelect, OnTheNarrowestScreenTheArrowKeepsClearOfTamsi) {
    play("size 1024x768");
    openLevelSelect();
    const engine::Object& tamsi = drive::findAnyObject("UILevelSelect/Tamsi");
    // The skeleton gives its bounds in its own space, so they are moved into world space before
    // being compared with the arrow's box.
    const engine::Box figure = tamsi.toWorld().apply(tamsi.get<engine::Skeleton>().bounds());
    EXPECT_FALSE(figure.overlaps(boxOf("UILevelSelect/PreviousDay")));
    EXPECT_TRUE(isWithin(boxOf("UILevelSelect/PreviousDay"), boxOf("UILevelSelect")));
}

TEST_F(LevelSelect, ShowingPutsOutTheDailyChallengeBadgeWhenNothingWaits) {
    openLevelSelect();
    const UIDailyChallange& challenges = *uiRoot().dailyChallange;
    // The badge is lit by hand first, or the check would pass without Show having done anything.
    challenges.EnablenotificationIcon();
    uiRoot().levelSelect->Show();
    EXPECT_FALSE(challenges.DCNotification->isActiveSelf());
}

TEST_F(LevelSelect, TheDayFollowsArrowsAndSwipesAndEndsWithTheCuisine) {
    openLevelSelect();
    play("tap PreviousDay\nwait 1");
    EXPECT_EQ(day(), "DAY 1");
    EXPECT_FALSE(shows("PreviousDay"));

    // Each drag to the left turns one day forward. Four drags lead from day 1 to day 5, and the
    // fifth must change nothing.
    for (const char* expected : {"DAY 2", "DAY 3", "DAY 4", "DAY 5", "DAY 5"}) {
        play("drag 860 400 420 400\nwait 1");
        EXPECT_EQ(day(), expected);
    }
    EXPECT_FALSE(shows("NextDay"));
}

TEST_F(LevelSelect, ALostLevelBehindAWonOneCanBeTriedAgain) {
    openLevelSelect();
    // Level 1 has a record without stars although level 2 is won. Tapping it must make it the
    // current level.
    showRecords({0, 2});
    play("tap Level1\nuntil UIPreLevelSelection/Play\nexpect CuisinData.0.currentLevel 1");
}

TEST_F(LevelSelect, NothingLiesPastTheLastLevel) {
    openLevelSelect();
    // With sixty levels won there is no next one, so no card has the play mark and the screen
    // stays on the last day.
    std::vector<int> stars(60, 1);
    showRecords(stars);
    EXPECT_EQ(day(), "DAY 5");
    EXPECT_FALSE(shows("PlayMark"));

    // A lost last level is again the one to play, so the mark returns to card 60.
    stars.back() = 0;
    showRecords(stars);
    EXPECT_EQ(day(), "DAY 5");
    EXPECT_TRUE(shows("Level60/PlayMark"));
}

TEST_F(LevelSelect, ANewResultPopsItsStarsOnceBeforeTheNextCardUnlocks) {
    openLevelSelect();
    // The last record is level 18, index 17 in the script below. At 0.7 seconds only its first
    // star is out. A second later the second star is there, but level 19 still waits. The flag
    // must end up false, so that the stars do not pop again.
    ckGameController::CuisineInfo().levels.back().isNewLevel = true;
    play("send UILevelSelect ShowRootReverse\nwait 0.7");
    EXPECT_TRUE(shows("Level18/Star1"));
    EXPECT_FALSE(shows("Level18/Star2"));
    play("wait 1");
    EXPECT_TRUE(shows("Level18/Star2"));
    EXPECT_FALSE(shows("Level19/PlayMark"));
    play("until Level19/PlayMark 0.5\nexpect CuisinData.0.levels.17.isNewLevel false");
}

}  // namespace
}  // namespace zestora
