#pragma once

#include "engine/base/math.h"

namespace engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
FORMATS_ENUM(Alignment, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight);

/// The share of the spare room that goes to the left of aligned content, and above it.
inline Vec2 leadingShare(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return Vec2(column, row) * 0.5f;
}

}  // namespace engine
