#pragma once

#include "formats/fields.h"

namespace zestora {

/// Where a rewarded video was asked for. The name goes to the ad service as the placement, and to analytics.
enum class PointName {
    NONE,
    Daily_Reward_Screen,
    Shop_Screen,
    WorldMapHud_Screen,
    Insufficient_Coin,
    Insufficient_Supply,
    Pre_Level_Screen,
    Result_Screen,
    UISHOP,
    UPGRADECARD,
    VIDEOAD,
    Daily_Challenge_Screen,
    Ballon_Reward_Screen,
    Special_Offer_Screen,
    Continue_Screen,
    CoinShortage_Screen,
    GemShortageScreen,
    ReRoll_Screen,
    Out_of_Supply,
};
FORMATS_ENUM(PointName, NONE, Daily_Reward_Screen, Shop_Screen, WorldMapHud_Screen, Insufficient_Coin,
             Insufficient_Supply, Pre_Level_Screen, Result_Screen, UISHOP, UPGRADECARD, VIDEOAD, Daily_Challenge_Screen,
             Ballon_Reward_Screen, Special_Offer_Screen, Continue_Screen, CoinShortage_Screen, GemShortageScreen,
             ReRoll_Screen, Out_of_Supply);

}  // namespace zestora
