/*
 * Prices a coin shortfall with a power curve whose exponent drops by 0.0001 for each plateau
 * passed.
 */
#include "economy/gem_price.h"

#include "engine/base/math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zestora {

int gemPrice(float shortfall, float exponent) {
    constexpr std::array<float, 12> plateauEnds{999,    2'000,  5'000,   10'000,  20'000,  40'000,
                                                60'000, 80'000, 100'000, 200'000, 300'000, 400'000};
    constexpr float easingPerPlateau = 0.0001f;
    // An end belongs to its own plateau: 999 gives 0, 1,000 gives 1, above 400,000 gives 12.
    const auto plateau = std::ranges::lower_bound(plateauEnds, shortfall) - plateauEnds.begin();
    return engine::roundToInt(std::pow(shortfall, exponent - static_cast<float>(plateau) * easingPerPlateau));
}

}  // namespace zestora
