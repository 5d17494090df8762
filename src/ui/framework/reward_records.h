#pragma once

#include "core/config/remote_records.h"

namespace zestora {

enum class PowerUpType { NoPowerup, NoBurn, HeadStart, GuaranteddTip, CookingBoost, PremiumItem, DoubleTip, FastTamsi };
FORMATS_ENUM(PowerUpType, NoPowerup, NoBurn, HeadStart, GuaranteddTip, CookingBoost, PremiumItem, DoubleTip, FastTamsi);

enum class RewardType { None, CoinReward, GemReward, SupplyReward, PowerupReward, JackpotReward };
FORMATS_ENUM(RewardType, None, CoinReward, GemReward, SupplyReward, PowerupReward, JackpotReward);

/// One bundle of rewards.
struct RewardSet {
    int coinValue = 0;
    int gemValue = 0;
    int supplyValue = 0;
    int powerUpValue = 0;
    PowerUpType powerUpType = PowerUpType::NoPowerup;

    static void describe(formats::Fields<RewardSet>& field);
};

/// The remote record "BalloonRewardData".
struct BallonRewardData {
    bool enableBallon = false;
    int minLevelSession = 0;  ///< levels to finish in this run before a balloon
    int adsWatched = 0;       ///< no balloon once this many videos were shown today
    int levelUnlock = 0;
    int maxBallonReward = 0;  ///< a day
    std::vector<RewardSet> rewardBallonSets;

    static void describe(formats::Fields<BallonRewardData>& field);
};

/// A range of coins.
struct SpecialRewardSet {
    int min = 0;
    int max = 0;

    static void describe(formats::Fields<SpecialRewardSet>& field);
};

/// The remote record "SpecialOfferData".
struct SpecialOfferData {
    bool enableOffer = false;
    bool enableTimer = false;
    float duration = 0;  ///< of the stopwatch, in seconds
    int levelUnlock = 0;
    int maxAdWatched = 0;  ///< no offer once this many videos were shown today
    int dailyCap = 0;
    int minLevelSession = 0;  ///< levels to finish in this run before an offer
    std::vector<SpecialRewardSet> north;
    std::vector<SpecialRewardSet> south;
    std::vector<SpecialRewardSet> costal;
    std::vector<SpecialRewardSet> indoChina;

    static void describe(formats::Fields<SpecialOfferData>& field);
};

/// The remote record "LevelFail_Continue_Data".
struct LevelFail_Continue_Data {
    bool enableAd = false;
    int gemValue = 0;      ///< the price of one continue
    int totalTrigger = 0;  ///< continues in one level
    int dailyCap = 0;
    std::vector<LevelRangeSeconds> north;
    std::vector<LevelRangeSeconds> south;
    std::vector<LevelRangeSeconds> costal;
    std::vector<LevelRangeSeconds> indoChina;

    static void describe(formats::Fields<LevelFail_Continue_Data>& field);
};

}  // namespace zestora
