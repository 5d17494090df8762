/*
 * Holds the wording of the scheduled notifications, apart from the titles of the daily ones. Each
 * function builds a fresh Msg, and NotificationManager decides when it is sent.
 */
#pragma once

#include <string>

namespace zestora {

/// The text of a notification.
struct Msg {
    std::string Value;

    // The header functions supply titles, and their partners without the suffix supply the bodies.
    static Msg msg_2daysinactivity_header() { return {"We miss you!"}; }
    static Msg msg_2daysinactivity() { return {"🥺Tamsi has been asking about you. Get back and help her! "}; }
    static Msg msg_5daysinactivity_header() { return {"It's been a while!"}; }
    static Msg msg_5daysinactivity() { return {"🥺Tamsi needs your help to save her business. Play Zestora now! "}; }
    static Msg msg_7daysinactivity_header() { return {"Come Back!"}; }
    static Msg msg_7daysinactivity() { return {"🥺You've been gone for a while. Play Zestora and help Tamsi! "}; }
    static Msg msg_dailyTask_avaliable() { return {"👩🍳New Chef Challenges are up. Play and win exciting rewards! "}; }
    // Sent two hours before the challenge countdown ends, while the one above is sent at its end.
    static Msg msg_dailyTask_Before_Reset() {
        return {"⏲️👩🍳Hurry, Chef Challenges are about to expire. Play now and get rewards! "};
    }
    static Msg msg_DailyRewardNew() { return {"🎁Claim your Daily Rewards now. Come and play Zestora! "}; }
    // Sent one hour before the reward countdown ends.
    static Msg msg_DailyReward_Before_Reset() {
        return {"⏲️🎁Your Daily Rewards will expire soon. Play now and claim! "};
    }
};

}  // namespace zestora
