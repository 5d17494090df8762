#pragma once

#include "engine/base/color.h"
#include "engine/draw/alignment.h"

namespace engine {

enum class Font { Body, Title };
FORMATS_ENUM(Font, Body, Title);

/// How a text is set. Lengths are px.
struct TextStyle {
    Font font = Font::Body;
    float size = 24;
    Alignment align = Alignment::Centre;
    bool wrap = true;
    bool shrinkToFit = true;
    float outline = 0;
    Color outlineColor{0.278f, 0.125f, 0.059f};
    float shadow = 0;  ///< how far a copy in the outline's colour drops below the letters

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
