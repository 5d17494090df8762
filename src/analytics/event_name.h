/*
 * Holds the names under which events reach the analytics service, as compile-time constants.
 * WIRE_NAME takes one identifier, which serves as both the constant and its text; entries written
 * out by hand are those whose text differs from the identifier or is shared with another. Senders
 * pass these constants to setEvent, whose Name type is distinct from that of parameter names.
 * Renaming a WIRE_NAME entry therefore changes what is sent, while renaming a written-out one does
 * not.
 */
#pragma once

#include "core/ports/wire_name.h"

namespace zestora {

/// The events. Dashboards depend on every spelling.
struct EventName {
    using Name = WireName<EventName>;

    WIRE_NAME(Start_Level);
    WIRE_NAME(End_Level);
    WIRE_NAME(Retries);
    WIRE_NAME(Daily_Challenges);
    WIRE_NAME(Rate_us);
    WIRE_NAME(End_Of_Level_Coins);
    WIRE_NAME(Player_Lifetime);
    WIRE_NAME(On_In_Game_Upgrades_Made);
    WIRE_NAME(Southern_Unlocked);
    WIRE_NAME(Coastal_Unlocked);
    WIRE_NAME(Indochina_Unlocked);
    WIRE_NAME(Local_Notification_Recived);
    // A copy of the constant above, so both kinds of notification arrive as one event and cannot
    // be told apart by its name.
    static constexpr Name Push_Notification_Recived = Local_Notification_Recived;
    WIRE_NAME(Daily_Challenges_Completed);
    WIRE_NAME(Daily_Challenges_Reward);
    WIRE_NAME(Daily_Challenge_Reroll);
    WIRE_NAME(Gift_reward_Lose);
    WIRE_NAME(Device_info);
    WIRE_NAME(Out_of_supplies);
    WIRE_NAME(Game_Launch);
    WIRE_NAME(Food_Trash);
    WIRE_NAME(Cuisine_Unlocked);
    WIRE_NAME(Cuisine_Completed);
    // This and the next two each belong to an UpgradeKind, which pairs the event with its own
    // count parameters.
    WIRE_NAME(Item_Upgrade);
    WIRE_NAME(Station_Upgrade);
    WIRE_NAME(Decor_Upgrade);
    WIRE_NAME(Early_Unlock_Cuisine);
    WIRE_NAME(PowerUp_Used);
    WIRE_NAME(Currency_Conversion);
    WIRE_NAME(Daily_Reward);
    WIRE_NAME(Online_Forced_Ad_Request);
    WIRE_NAME(Online_Forced_Ad_Viewed);
    WIRE_NAME(Online_Forced_Ad_Failed);
    WIRE_NAME(Online_Video_Ad_Shown);
    WIRE_NAME(Online_Video_Ad_Requested);
    WIRE_NAME(Online_Video_Ad_Completed);
    WIRE_NAME(Offline_Video_Ad_Completed);
    WIRE_NAME(Online_Video_Ad_Failed);
    WIRE_NAME(Offline_Video_Ad_Failed);
    WIRE_NAME(Online_Video_Ad_Closed);
    WIRE_NAME(Offline_Video_Ad_Closed);
    WIRE_NAME(AB_Test_Variant);
    WIRE_NAME(Average_FPS);
    WIRE_NAME(Loading_Time);
    WIRE_NAME(After_Level4_Tutorial_Free_Gems);
    WIRE_NAME(Google_SignIn_Success);
    // These five go out in capitals, unlike the two supply flows below.
    static constexpr Name Coins_Sourced{"COINS_SOURCED"};
    static constexpr Name Gems_Sourced{"GEMS_SOURCED"};
    static constexpr Name Coins_Sinked{"COINS_SINKED"};
    static constexpr Name Gems_Sinked{"GEMS_SINKED"};
    // sendFlow compares against this text to choose the key for the flow's type.
    static constexpr Name Powerup_Sourced{"POWERUP_SOURCED"};
    WIRE_NAME(Supplies_Sourced);
    WIRE_NAME(Supplies_Sinked);
    static constexpr Name Rc_Failure{"Rc_Storage_Fail"};
    WIRE_NAME(Gift_reward_Closed);
    // This is what SpecialOfferEvent sends; the reserved Special_Offer is a separate name.
    WIRE_NAME(Special_Offer_Popup);
    WIRE_NAME(Level_Fail_Continue);
    WIRE_NAME(FTUE);

    // Reserved: the dashboards know these, but nothing sends them.
    WIRE_NAME(Special_Offer);
    WIRE_NAME(Wins);
    WIRE_NAME(Losses);
    WIRE_NAME(DailyReward_StreakEnd);
    WIRE_NAME(PowerUp_Buy);
    WIRE_NAME(Video_Ad_Adapater_Initialise);
    // Differs from the Online_Video_Ad_Requested in use above by its ending alone, so take care
    // which one is picked.
    WIRE_NAME(Online_Video_Ad_Requested_to_Server);
    WIRE_NAME(Online_Video_Ad_Response_From_Server);
    WIRE_NAME(Offline_Video_Ad_Requested_to_Server);
    WIRE_NAME(Offline_Video_Ad_Response_From_Server);
    WIRE_NAME(Online_Forced_Ad_Requested_to_Server);
    WIRE_NAME(Online_Forced_Ad_Response_From_Server);
    WIRE_NAME(Offline_Forced_Ad_Requested_to_Server);
    WIRE_NAME(Offline_Forced_Ad_Response_From_Server);
    WIRE_NAME(Offline_Forced_Ad_Request);
    WIRE_NAME(Offline_Forced_Ad_Viewed);
    WIRE_NAME(Offline_Forced_Ad_Failed);
    WIRE_NAME(Offline_Video_Ad_Shown);
    WIRE_NAME(Offline_Video_Ad_Requested);
    WIRE_NAME(Video_Ad_Successful);
    WIRE_NAME(Video_Ad_Cancelled);
    WIRE_NAME(Video_Ad_Failed);
    WIRE_NAME(Video_Ad_Request);
    WIRE_NAME(Player_Test_Bed);
    WIRE_NAME(Go_For_Cloud);
    WIRE_NAME(Forced_Ad_Viewed);
    WIRE_NAME(Forced_Ad_Failed);
    WIRE_NAME(Continue_InGame);
};

}  // namespace zestora
