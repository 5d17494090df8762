/*
 * Holds the keys of the values that go with an event, as compile-time constants built the same way
 * as the event names. Senders pair them with values in an EventData list, and setEvent passes each
 * key on unchanged while typing its value. Name is a different type from the event names' one, so
 * the compiler can tell a key from an event even where both have the same spelling. One key may
 * serve many events, so changing its text touches all of them.
 */
#pragma once

#include "core/ports/wire_name.h"

namespace zestora {

/// The parameters of events. Dashboards depend on every spelling.
struct EventParameter {
    using Name = WireName<EventParameter>;

    // When getLevelNumber cannot place a level, its "-1" is still an integer text, so setEvent
    // sends it as the number -1.
    WIRE_NAME(Level_Number);
    WIRE_NAME(Step_Name);
    WIRE_NAME(Step_No);
    WIRE_NAME(Goal_Star_1);
    WIRE_NAME(Goal_Star_2);
    WIRE_NAME(Goal_Star_3);
    WIRE_NAME(Time_Target);
    WIRE_NAME(Count_Customers);
    // Used by sendFlow for spending as well as for gains, so a sink's type also arrives as
    // Source_type.
    static constexpr Name id_type{"Source_type"};
    WIRE_NAME(quantity);
    // Takes the place of id_type in the flow of power-ups.
    static constexpr Name Powerup_type{"POWERUP_TYPE"};
    WIRE_NAME(Count_of_Upgrades_done);
    WIRE_NAME(Trash_Penalty);
    WIRE_NAME(Food_Burnt_Count);
    WIRE_NAME(Count_of_Upgrades_done_LT);
    WIRE_NAME(Available_Upgrades_LT);
    // The station pair: the identifiers say appliance, the dashboards see Station.
    static constexpr Name Count_of_Upgrades_Appliance{"Count_of_Upgrades_Station"};
    static constexpr Name Available_Upgrades_Appliance{"Available_Upgrades_Station"};
    WIRE_NAME(Count_of_Upgrades_Items);
    WIRE_NAME(Available_Upgrades_Items);
    WIRE_NAME(Count_of_Upgrades_Decor);
    WIRE_NAME(Available_Upgrades_Decor);
    static constexpr Name RC_Fail_location{"Fail_location"};
    static constexpr Name RC_Fail_Reason{"Fail_Reason"};
    WIRE_NAME(Stars);
    WIRE_NAME(Time_left);
    WIRE_NAME(Total_Success_Ads);
    WIRE_NAME(Status);
    WIRE_NAME(DailyChallangeName);
    WIRE_NAME(option_selected);
    WIRE_NAME(Coins_Earned);
    WIRE_NAME(Coins_Spend);
    WIRE_NAME(ActiveDay);
    WIRE_NAME(DaysFromInstall);
    WIRE_NAME(Score);
    WIRE_NAME(User_Id);
    WIRE_NAME(Coins_Balance);
    WIRE_NAME(Gems_Balance);
    WIRE_NAME(Lives_Balance);
    WIRE_NAME(Gems_Earned);
    WIRE_NAME(Gems_Spent);
    WIRE_NAME(Total_Cuisine_Unlocked);
    WIRE_NAME(Session_Number);
    WIRE_NAME(PowerUp_Name);
    WIRE_NAME(Source_Coins);
    WIRE_NAME(Source_Gems);
    WIRE_NAME(Source_Supplies);
    WIRE_NAME(Previous_Screen_2);
    WIRE_NAME(Source_PowerUP);
    // In upgrade events the coins are present for each kind, while Sink_Gems is left out for
    // stations.
    WIRE_NAME(Sink_Coins);
    WIRE_NAME(Sink_Gems);
    WIRE_NAME(Daily_Reward_Name);
    WIRE_NAME(Daily_Reward_Value);
    WIRE_NAME(Mini_Game_Click);
    WIRE_NAME(MiniGame_x_Reward);
    WIRE_NAME(Base_Earning);
    WIRE_NAME(Tip_Earning);
    WIRE_NAME(Customer_Served);
    WIRE_NAME(Food_Trash_Count);
    WIRE_NAME(Item_Name);
    WIRE_NAME(Screen_Name);
    WIRE_NAME(Cuisine_Name);
    // GiftBoxCloseEvent fills this with a cuisine counted from 0, so 0 there stands for the first
    // cuisine.
    WIRE_NAME(Cuisine_Number);
    WIRE_NAME(Event_Name);
    WIRE_NAME(Watch_Video);
    // A key apart from Watch_Video; OutOfSupply uses this one and the currency conversion uses the
    // other.
    static constexpr Name Watch_AD{"Ad_Watched"};
    WIRE_NAME(AB_Test_Variant_Name);
    WIRE_NAME(Average_Fps_Value);
    WIRE_NAME(Load_Time);
    WIRE_NAME(Level_Result);
    WIRE_NAME(Total_Retries);
    WIRE_NAME(Total_Retries_Streak);
    WIRE_NAME(Level_Fail_Reason);
    WIRE_NAME(Time_Target_Achieved);
    WIRE_NAME(Challenge_Difficulty_Level);
    WIRE_NAME(Challenges_Completed_per_day);
    WIRE_NAME(Challenges_Completed_Lifetime);
    // The odd spelling stays in the code; the text that is sent reads Fourth.
    static constexpr Name Fourthth_Challenge_Unlocked{"Fourth_Challenge_Unlocked"};
    WIRE_NAME(Build);
    WIRE_NAME(Device_Name);
    WIRE_NAME(Resolution);
    WIRE_NAME(RAM);
    WIRE_NAME(GPU);
    WIRE_NAME(Continue_Streak_Count);
    static constexpr Name Notification_Title{"TITLE "};  ///< the blank is part of the name

    // Reserved: the dashboards know these, but nothing sends them.
    WIRE_NAME(Total_Requested_Ads);
    WIRE_NAME(Total_Failed_Ads);
    WIRE_NAME(No_Of_Upgrade_Remaining);
    // The same spelling is also an event in use; this reserved one is a key.
    WIRE_NAME(On_In_Game_Upgrades_Made);
    WIRE_NAME(Error);
    WIRE_NAME(Day_Number);
    WIRE_NAME(Source_Xp);
    WIRE_NAME(Source_jackPot);
    WIRE_NAME(Sink_Supplies);
    WIRE_NAME(Sink_Xp);
    WIRE_NAME(Completion_Level_Time_Left);
    WIRE_NAME(Video_Bonus_Used);
    WIRE_NAME(Reward_Name);
    WIRE_NAME(Player_Test_Bed_Number);
    WIRE_NAME(User_State);
    static constexpr Name Is_CloudData_Pushed{"Is_Cloud_Select"};
    WIRE_NAME(NetworkList);
    WIRE_NAME(NetworkLStatus);
    WIRE_NAME(Challenge_ID);
    WIRE_NAME(ROM);
};

}  // namespace zestora
