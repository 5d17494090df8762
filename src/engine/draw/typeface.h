#pragma once

#include "engine/draw/text_style.h"

#include <cstdint>
#include <memory>

struct stbtt_fontinfo;

namespace engine {

/// How much of each pixel a shape covers, row by row. `left` and `top` place it on a grid whose y points down.
struct Coverage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

/// One of the game's fonts. Measures are for a size of 1, with y pointing down from the baseline.
class Typeface {
public:
    /// Loaded on first use, and kept as long as the world.
    static const Typeface& of(Font font);

    explicit Typeface(const std::string& file);
    ~Typeface();

    /// 0 when the font lacks the character.
    int glyphFor(char32_t character) const;
    float advance(int glyph) const;
    float kerning(int left, int right) const;
    Box ink(int glyph) const;
    float capHeight() const { return -ink(glyphFor('H')).min.y; }

    /// The glyph at a size in pixels, with its origin at `pen`.
    Coverage render(int glyph, float size, Vec2 pen) const;

private:
    std::string bytes;
    std::unique_ptr<stbtt_fontinfo> info;
    float unit = 0;
};

}  // namespace engine
