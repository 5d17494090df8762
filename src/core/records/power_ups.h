#pragma once

#include "core/records/power_up_kind.h"
#include "engine/draw/sprite.h"

namespace zestora {

/// The part of a power-up's definition that the remote configuration sets.
struct PowerUpTuning {
    EnumPowerUps typePower = EnumPowerUps::None;
    int typeCusine = 0;  ///< the `EnumCusine` number of a premium item
    std::string name;
    std::string details;
    int iPercentageIncrease = 0;  ///< how much faster Cooking Boost cooks
    int coinValue = 0;

    static void describe(formats::Fields<PowerUpTuning>& field);
};

struct PowerUpsData : PowerUpTuning {
    int id = 0;  ///< for a premium item also its drink id
    engine::Sprite showIcon;

    static void describe(formats::Fields<PowerUpsData>& field);
};

struct RemotePowerUpWithVideo {
    bool enablePowerUpOnNoVideo = false;
    int powerUPCostOnNoVideo = 0;

    static void describe(formats::Fields<RemotePowerUpWithVideo>& field);
};

/// The remote record "PowerUpRemoteData". Prices are in gems.
struct PowerUpRemoteData {
    float superWomanSpeed = 20;
    int preTimePwUp = 15;  ///< seconds of head start
    int powerup1Cost = 4;
    int powerup2Cost = 4;
    int powerupForNoVideoCost = 5;
    std::vector<PowerUpTuning> powerUpsDatas;  ///< matched with the definitions by position
    std::optional<RemotePowerUpWithVideo> remotePowerUpWithVideo;

    static void describe(formats::Fields<PowerUpRemoteData>& field);
};

}  // namespace zestora
