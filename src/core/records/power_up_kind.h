#pragma once

#include "formats/fields.h"

namespace zestora {

/// `Precooked_Meal` is the premium item that the power-up table hands out.
enum class EnumPowerUps {
    None,
    Fast_Tamsi,
    Guranteed_Tip,
    Cooking_Boost,
    Precooked_Meal,
    No_Burn,
    Double_Tip,
    Head_Start
};
FORMATS_ENUM(EnumPowerUps, None, Fast_Tamsi, Guranteed_Tip, Cooking_Boost, Precooked_Meal, No_Burn, Double_Tip,
             Head_Start);

}  // namespace zestora
