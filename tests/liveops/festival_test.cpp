/*
 * Plays the festival from the level select screen: whether it is offered, when it is locked, and
 * how its gifts and power-ups are handed out. Progress and the festival's end date are set before
 * reachLevelSelect() launches the game, and the tests then tap through the menus and read the
 * player's record.
 */
#include "actors/power_up_controller.h"
#include "live_ops_test.h"

namespace zestora {
namespace {

class FestivalTest : public support::LiveOpsTest {
protected:
    void reachLevelSelect(const std::string& time) {
        launchAt(time);
        include("open_level_select");
    }

    // Moves the end past the January dates used here; without it the button is missing on 5
    // January, as the first test shows.
    void openInJanuary() { play(R"(settings {"festival": {"endDate": "2027-02-01"}})"); }
};

TEST_F(FestivalTest, IsNotOfferedAfterItsEnd) {
    play("progress north 24");
    reachLevelSelect("2027-01-05T09:00:00");
    EXPECT_FALSE(drive::isPresent("FestivalButton"));
}

TEST_F(FestivalTest, IsLockedBeforeTheTwentyFourthLevel) {
    openInJanuary();
    play("progress north 22");
    reachLevelSelect("2027-01-05T09:00:00");
    play("tap Festival\nuntil HoliEventWarningPopup/Root 1\nwait 0.5\nback\nuntil UILevelSelect/Market 2");
}

TEST_F(FestivalTest, AGiftIsPaidOnceHoweverOftenItIsTapped) {
    openInJanuary();
    play("progress north 24");
    // The four empty entries skip to index 4, whose three levels with one star each earn the gift.
    // Coins start at 0 so that a second payment would show in the total.
    play(R"(prepare {"_coins": 0, "CuisinData": [{}, {}, {}, {}, {"levels": [{"levelNumber": 1, "levelStars": 1}, )"
         R"({"levelNumber": 2, "levelStars": 1}, {"levelNumber": 3, "levelStars": 1}]}]})");
    reachLevelSelect("2027-01-05T09:00:00");
    play("tap Festival\nuntil ClaimGift\ntap ClaimGift\ntap ClaimGift\nwait 1");
    EXPECT_EQ(player()._coins, 20000);

    // As after a longer streak that was lost.
    preferences().setInt("HoliRewardStatus", 5);
    play("wait 0.1");
    reachLevelSelect("2027-01-05T10:00:00");
    play("tap Festival\nwait 4");
    EXPECT_FALSE(drive::isPresent("HoliRewardUnlockPopup/Root"));
}

TEST_F(FestivalTest, AVideoEarnsThePowerUpOfItsLevel) {
    openInJanuary();
    play("progress north 24");
    reachLevelSelect("2027-01-05T09:00:00");
    play("tap Festival\nuntil HoliUILevel/Play\nwait 1\ntap HoliUILevel/Play\nuntil UIFestivalPreLevel/Play\nwait 1\n"
         "tap UIFestivalPreLevel/WatchForPowerUp");
    watchVideo();
    // The video stores level 1 as having a power-up. Starting that level activates it and takes
    // the entry out again, so it serves for one start.
    EXPECT_EQ(ckGameController::CuisineInfo().lvlswithPowerUps, std::vector{1});
    play("tap UIFestivalPreLevel/Play\nuntil LevelHud/Pause\nwait 5");
    EXPECT_TRUE(ckPowerUpController::instance->isPowerUpActivated);
    EXPECT_TRUE(ckGameController::CuisineInfo().lvlswithPowerUps.empty());
    EXPECT_TRUE(events().hasInOrder({"POWERUP_SOURCED", "Online_Video_Ad_Completed", "Start_Level"}));
}

}  // namespace
}  // namespace zestora
