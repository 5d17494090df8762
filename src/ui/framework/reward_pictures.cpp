/*
 * Binds the reward pictures to their keys in the data and picks the one that stands for a
 * power-up. `of` reads the fields that `describe` has bound, so it gives useful pictures only once
 * they are filled. Coins, supplies, gems and the jackpot are no `PowerUpType`, so `of` never
 * returns theirs.
 */
#include "ui/framework/reward_pictures.h"

namespace zestora {

void RefranceImages::describe(formats::Fields<RefranceImages>& field) {
    field("CoinImg", &RefranceImages::CoinImg);
    field("SupplyImg", &RefranceImages::SupplyImg);
    field("GemImg", &RefranceImages::GemImg);
    field("NoBurnImg", &RefranceImages::NoBurnImg);
    field("FastTamsiImg", &RefranceImages::FastTamsiImg);
    field("HeadStartImg", &RefranceImages::HeadStartImg);
    field("GuaranteedTipImg", &RefranceImages::GuaranteedTipImg);
    field("CookingBoostImg", &RefranceImages::CookingBoostImg);
    field("PremiumItemImg", &RefranceImages::PremiumItemImg);
    field("DoubleTipImg", &RefranceImages::DoubleTipImg);
    field("JackpotImg", &RefranceImages::JackpotImg);
}

engine::Sprite RefranceImages::of(PowerUpType type) const {
    switch (type) {
    case PowerUpType::NoBurn: return NoBurnImg;
    case PowerUpType::HeadStart: return HeadStartImg;
    case PowerUpType::GuaranteddTip: return GuaranteedTipImg;
    case PowerUpType::CookingBoost: return CookingBoostImg;
    case PowerUpType::PremiumItem: return PremiumItemImg;
    case PowerUpType::DoubleTip: return DoubleTipImg;
    case PowerUpType::FastTamsi: return FastTamsiImg;
    // `NoPowerup` ends up here, as does a number outside the enumeration.
    default: return {};
    }
}

}  // namespace zestora
