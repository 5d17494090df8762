/*
 * Holds the names of the plain analytics events, as constants of one shared type for use with the
 * reports port's reportScreen. Events that are sent come first, then a table that finds a
 * completion event by level, then names kept only for the dashboards. There is no state and no
 * logic here, so a change to this list is a change to the event vocabulary itself.
 */
#pragma once

#include "core/ports/wire_name.h"

namespace zestora {

/// Screens and funnel steps, each sent as an event without parameters.
struct Screens {
    using Name = WireName<Screens>;

    // The identifier is all that WIRE_NAME receives, so an event has no separate text to correct.
    // Treat the spelling, odd letters and capitals included, as part of the event's name.
    WIRE_NAME(ProgressBar_Screen);
    WIRE_NAME(Story_Start);
    WIRE_NAME(Story_Skipped);
    WIRE_NAME(Story_Complete);
    WIRE_NAME(MainMenu_Tutorial_Started);
    // Written with a small "start", while the level 2 event has "Start". The two differ in more
    // than the number, so one cannot be derived from the other.
    WIRE_NAME(Level1_Tutorial_start);
    WIRE_NAME(Level1_Tutorial_RawItemPick);
    WIRE_NAME(Level1_Tutorial_PlacedToTandoor);
    WIRE_NAME(Level1_Tutorial_PickupFromTandoor);
    WIRE_NAME(Level1_Tutorial_Served);
    WIRE_NAME(Level1_Tutorial_Collect);
    WIRE_NAME(Tutorial_KitchenUpgradeTab_Select);
    WIRE_NAME(Tutorial_TandoorUpgrade_Select);
    WIRE_NAME(Tutorial_MarketClose_Select);
    // These twelve must stay above completedLevels, whose initialiser names them, because C++
    // looks up names there only among members already declared. Level n lies at index n - 1: level
    // 5 is at index 4, and level 12 at 11, the last valid index.
    WIRE_NAME(Completed_Level_1);
    WIRE_NAME(Completed_Level_2);
    WIRE_NAME(Completed_Level_3);
    WIRE_NAME(Completed_Level_4);
    WIRE_NAME(Completed_Level_5);
    WIRE_NAME(Completed_Level_6);
    WIRE_NAME(Completed_Level_7);
    WIRE_NAME(Completed_Level_8);
    WIRE_NAME(Completed_Level_9);
    WIRE_NAME(Completed_Level_10);
    WIRE_NAME(Completed_Level_11);
    WIRE_NAME(Completed_Level_12);
    // Not part of completedLevels, so no level number leads to it.
    WIRE_NAME(Pro_Levels_Reached);
    WIRE_NAME(More_By_VARNOK);
    // The numbers run from 2 to 4, with no event for a cuisine 1.
    WIRE_NAME(Cuisine2_Unlocked);
    WIRE_NAME(Cuisine3_Unlocked);
    WIRE_NAME(Cuisine4_Unlocked);
    WIRE_NAME(Tutorial_level3_Select);
    WIRE_NAME(Tutorial_TAP_AND_HOLD_Success);
    WIRE_NAME(Tutorial_Powerup_Select);
    WIRE_NAME(Tutorial_Powerup_Activate);
    WIRE_NAME(Tutorial_FoodUpgradeTab_Select);
    WIRE_NAME(Tutorial_PaneerUpgrade_Select);
    WIRE_NAME(FTUE_Cusine1Select);
    WIRE_NAME(Google_SignIn_Failed);
    WIRE_NAME(Tap_On_Select_Cuisine_Tutorial);
    WIRE_NAME(Tap_On_Northen_Delight_Tutorial);
    WIRE_NAME(Paneer_Tikka_Tap_To_Continue_Tutorial);
    // Stands apart from the other level 1 steps. The order of declaration is not the order of the
    // funnel.
    WIRE_NAME(Level1_Tutorial_Complete);
    WIRE_NAME(Level2_Tutorial_Start);
    WIRE_NAME(Tandoori_Chicken_Tap_To_Continue_Tutorial);
    WIRE_NAME(Level2_Tutorial_RawItemPick);
    WIRE_NAME(Level2_Tutorial_PlacedToTandoor);
    WIRE_NAME(Level2_Tutorial_PickupFromTandoor);
    WIRE_NAME(Level2_Tutorial_Served);
    WIRE_NAME(Level2_Tutorial_Complete);
    WIRE_NAME(Tutorial_Tap_To_Pick_Lassi);
    WIRE_NAME(Tutorial_Tap_to_Serve_Lassi);
    WIRE_NAME(Tutorial_Tap_To_Vacate_Seat);
    // The level 5 lesson has chopping steps between picking the raw item and the tandoor, which
    // the lessons of levels 1 and 2 lack.
    WIRE_NAME(Aloo_Tikka_Tap_To_Continue_Tutorial);
    WIRE_NAME(Level5_Tap_To_Pick_Aloo_Tutorial);
    WIRE_NAME(Level5_Place_For_Chopping_Aloo_Tutorial);
    WIRE_NAME(Level5_Pick_Chopped_Aloo_Tutorial);
    WIRE_NAME(Level5_Place_Aloo_On_Tandoor_Tutorial);
    WIRE_NAME(Level5_Serve_Customer_Aloo_Tikka_Tutorial);
    WIRE_NAME(Level6_Tap_To_Pick_First_Time_Burnt_Tutorial);
    WIRE_NAME(Level6_Tap_Bin_To_Trash_Tutorial);
    WIRE_NAME(Daily_Challenges_Unlocked_Tutorial);
    WIRE_NAME(Cross_Promo_Tap);

    /// For Northern levels 1 to 12, in that order.
    static constexpr Name completedLevels[] = {Completed_Level_1,  Completed_Level_2,  Completed_Level_3,
                                               Completed_Level_4,  Completed_Level_5,  Completed_Level_6,
                                               Completed_Level_7,  Completed_Level_8,  Completed_Level_9,
                                               Completed_Level_10, Completed_Level_11, Completed_Level_12};

    // Reserved: the dashboards know these, but nothing sends them.
    WIRE_NAME(MAKEININDIA_Screen);
    // A struct cannot declare the same member twice, so keeping reserved names here makes the
    // compiler reject a new event that reuses one.
    WIRE_NAME(Permission_Checked_Screen);
    WIRE_NAME(Start_UserAuthentication_Screen);
    WIRE_NAME(Load_CloudDataToLocal_Screen);
    WIRE_NAME(Save_LocalDataToCloud_Screen);
    WIRE_NAME(SceneSwitch_Screen);
    WIRE_NAME(Analytics_Start_Screen);
    WIRE_NAME(Level1_2xReward);
    WIRE_NAME(Ads_watched_for_Supplies);
    WIRE_NAME(Ads_watched_for_2X);
    WIRE_NAME(Ads_watched_for_Powers);
    WIRE_NAME(Ads_watched_for_upgrades);
    WIRE_NAME(Ads_watched_for_DailyReward);
    WIRE_NAME(Video_Ad_Requested);
    WIRE_NAME(Video_Ad_Successful);
    WIRE_NAME(Watched_3plus_Ads);
    WIRE_NAME(Watched_5plus_Ads);
    WIRE_NAME(Watched_10plus_Ads);
    WIRE_NAME(Video_Ad_Cancelled);
    WIRE_NAME(Video_Ad_Fail);
    WIRE_NAME(Notification_Click);
    WIRE_NAME(GDPR_Accept);
    WIRE_NAME(PermissionRequired_OK);
    WIRE_NAME(Location_Allow);
    WIRE_NAME(Location_Deny);
    WIRE_NAME(RecordAudio_Allow);
    WIRE_NAME(RecordAudio_Deny);
    WIRE_NAME(Floating_ad_clicked);
    WIRE_NAME(Coins_clickedon_powerup);
    // One separate constant per day, with no table like completedLevels to pick one by number.
    WIRE_NAME(DailyRewardClaimed_day1);
    WIRE_NAME(DailyRewardClaimed_day2);
    WIRE_NAME(DailyRewardClaimed_day3);
    WIRE_NAME(DailyRewardClaimed_day4);
    WIRE_NAME(DailyRewardClaimed_day5);
    WIRE_NAME(DailyRewardClaimed_day6);
    WIRE_NAME(DailyRewardClaimed_day7);
};

}  // namespace zestora
