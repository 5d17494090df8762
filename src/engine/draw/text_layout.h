#pragma once

#include "engine/draw/bitmap.h"
#include "engine/draw/text_style.h"

namespace engine {

class Typeface;

/// A text broken into lines and placed. Lengths are px from the point that it is aligned on, with y pointing down.
class TextLayout {
public:
    /// A side of `room` that is 0 sets no limit.
    TextLayout(std::string_view markup, const TextStyle& style, Color color, Vec2 room);

    Vec2 size() const { return blockSize; }
    int lineCount() const { return lines; }
    float fontSize() const { return style.size; }  ///< after shrinking

    /// The whole pixels that `render` fills, at so many pixels to the px.
    Box pixelBounds(float scale) const;

    /// Premultiplied, with outline and shadow.
    Bitmap render(float scale) const;

private:
    struct Glyph {
        char32_t character;
        const Typeface* face;
        int index;
        float advance;  ///< for a size of 1, with the kerning to the next
        Color color;
        Vec2 pen{0};
    };

    struct Line {
        std::size_t first;
        std::size_t end;
        float width;
    };

    void shape(std::string_view markup, Color color);
    std::vector<Line> breakLines(float width) const;
    std::vector<Line> evenOut(std::vector<Line> broken) const;
    Vec2 measure(const std::vector<Line>& broken) const;
    void place(const std::vector<Line>& broken);

    TextStyle style;
    std::vector<Glyph> glyphs;
    Vec2 blockSize{0};
    int lines = 0;
};

}  // namespace engine
