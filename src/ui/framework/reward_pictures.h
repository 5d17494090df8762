#pragma once

#include "engine/draw/sprite.h"
#include "ui/framework/reward_records.h"

namespace zestora {

/// The pictures of rewards. Scenes take them from data/reward_pictures.json.
struct RefranceImages {
    engine::Sprite CoinImg;
    engine::Sprite SupplyImg;
    engine::Sprite GemImg;
    engine::Sprite NoBurnImg;
    engine::Sprite FastTamsiImg;
    engine::Sprite HeadStartImg;
    engine::Sprite GuaranteedTipImg;
    engine::Sprite CookingBoostImg;
    engine::Sprite PremiumItemImg;
    engine::Sprite DoubleTipImg;
    engine::Sprite JackpotImg;

    static void describe(formats::Fields<RefranceImages>& field);

    /// Empty for what is no power-up.
    engine::Sprite of(PowerUpType type) const;
};

}  // namespace zestora
