/*
 * Reads fonts through stb_truetype and answers with measures and pixel coverage for single glyphs.
 * The constructor finds `unit`, the factor from the font's own units to a size of 1, and the
 * measures are multiplied by it. `render` multiplies it by the wanted size instead.
 */
#include "engine/draw/typeface.h"

#include "engine/base/failure.h"
#include "engine/base/resources.h"
#include "engine/base/system.h"
#include "formats/files.h"

#include <glm/common.hpp>
#include <stb_truetype.h>

namespace engine {
namespace {

// Both fonts sit in one object, so asking for either loads both.
struct Typefaces {
    Typeface body{assetPath("fonts/Dosis-ExtraBold.otf")};
    Typeface title{assetPath("fonts/LeckerliOne-Regular.ttf")};
};

}  // namespace

const Typeface& Typeface::of(Font font) {
    return font == Font::Title ? shared<Typefaces>().title : shared<Typefaces>().body;
}

Typeface::Typeface(const std::string& file)
    : bytes(formats::readFile(file).value_or("")), info(std::make_unique<stbtt_fontinfo>()) {
    // `info` keeps pointing into `bytes`, which must therefore stay unchanged as long as the
    // typeface lives.
    if (bytes.empty() || stbtt_InitFont(info.get(), reinterpret_cast<const unsigned char*>(bytes.data()), 0) == 0) {
        throw Error("cannot read the font " + file);
    }
    unit = stbtt_ScaleForMappingEmToPixels(info.get(), 1);
}

// Defined here because the header only declares `stbtt_fontinfo`, and `unique_ptr` needs the whole
// type to delete it.
Typeface::~Typeface() = default;

int Typeface::glyphFor(char32_t character) const {
    return stbtt_FindGlyphIndex(info.get(), static_cast<int>(character));
}

float Typeface::advance(int glyph) const {
    int width = 0;
    stbtt_GetGlyphHMetrics(info.get(), glyph, &width, nullptr);
    return static_cast<float>(width) * unit;
}

float Typeface::kerning(int left, int right) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(info.get(), left, right)) * unit;
}

Box Typeface::ink(int glyph) const {
    glm::ivec2 min{0};
    glm::ivec2 max{0};
    // At scale 1 the box is in font units, so its rounding to whole numbers loses no detail.
    stbtt_GetGlyphBitmapBox(info.get(), glyph, 1, 1, &min.x, &min.y, &max.x, &max.y);
    return {Vec2(min) * unit, Vec2(max) * unit};
}

Coverage Typeface::render(int glyph, float size, Vec2 pen) const {
    const float scale = size * unit;
    // Splits the pen into a whole pixel and a shift from 0 up to 1, as 10.75 into 10 and 0.75.
    // `floor` does so below zero too: -0.25 gives -1 and 0.75.
    const glm::ivec2 whole(glm::floor(pen));
    const Vec2 shift = pen - Vec2(whole);
    glm::ivec2 min{0};
    glm::ivec2 max{0};
    // The same scale and shift must go into the box and the bitmap, or the glyph would not fit its
    // values. A glyph without ink gets an empty box.
    stbtt_GetGlyphBitmapBoxSubpixel(info.get(), glyph, scale, scale, shift.x, shift.y, &min.x, &min.y, &max.x, &max.y);

    Coverage shape{whole.x + min.x, whole.y + min.y, max.x - min.x, max.y - min.y};
    shape.values.resize(static_cast<std::size_t>(shape.width) * shape.height);
    stbtt_MakeGlyphBitmapSubpixel(info.get(), shape.values.data(), shape.width, shape.height, shape.width, scale, scale,
                                  shift.x, shift.y, glyph);
    return shape;
}

}  // namespace engine
