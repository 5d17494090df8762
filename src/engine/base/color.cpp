/*
 * Turns a colour's text into four channels from 0 to 1. A palette name is first swapped for its
 * hex code, so names and codes go through the same check and conversion.
 */
#include "engine/base/color.h"

#include <charconv>
#include <cstdint>

namespace engine {

namespace {

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"white", "#ffffff"},  {"black", "#000000"},  {"red", "#e63b2e"},  {"green", "#348a24"},   {"blue", "#3a68cf"},
    {"yellow", "#ffcb2e"}, {"orange", "#ff9420"}, {"grey", "#8a8078"}, {"clear", "#00000000"},
};

}  // namespace

Color Color::parse(std::string_view text) {
    for (const auto& [name, code] : namedColors) {
        if (name == text) {
            text = code;
        }
    }
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The order matters: the first two tests ensure there is a digit to read past the '#'. Parsing
    // stops at a character that is not a hex digit, so "#12345g" ends early and is refused.
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size()) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw formats::Error("\"" + std::string(text) + "\" is not a colour");
    }
    if (!hasAlpha) {
        // Six digits become eight with full opacity, 0xff9420 turning into 0xff9420ff, so red is
        // in the top byte either way.
        bits = bits << 8 | 0xff;
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace engine
