#pragma once

namespace zestora {

/// What a shortfall of coins costs in gems: the shortfall raised to `exponent`, which eases a little for larger sums.
int gemPrice(float shortfall, float exponent);

}  // namespace zestora
