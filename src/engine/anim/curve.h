#pragma once

#include "engine/base/math.h"

#include <vector>

namespace engine {

/// A function given by points, for scene data: {"keys": [[0, 0], [0.3, 1], [1, 0]], "smooth": false}.
struct Curve {
    std::vector<Vec2> keys;  ///< time and value, in the order of time
    bool smooth = true;      ///< eases in and out of every key; otherwise straight lines

    static void describe(formats::Fields<Curve>& field);

    /// Level before the first key and after the last; 0 without keys.
    float evaluate(float time) const;
    float length() const { return keys.empty() ? 0 : keys.back().x; }
};

}  // namespace engine
