#pragma once

#include "formats/type.h"

namespace engine {

/// Red, green, blue and opacity from 0 to 1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// "#rrggbb", "#rrggbbaa", or one of white, black, red, green, blue, yellow, orange, grey, clear. Throws otherwise.
    static Color parse(std::string_view text);
    void readName(std::string_view text, formats::Resolver*) { *this = parse(text); }

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
