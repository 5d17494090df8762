#include "engine/draw/text_layout.h"

#include "engine/draw/markup.h"
#include "engine/draw/typeface.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float lineSpacing = 1.16f;
constexpr float shrinkStep = 0.96f;
constexpr float smallestShare = 0.35f;
constexpr float tolerance = 0.01f;
/// In ems. The fonts' own spaces are so narrow that heavy or outlined words run together.
constexpr float wordSpace = 0.29f;
/// In ems. The title face is a script whose capitals swash into each other; this keeps a banner in capitals legible.
constexpr float capitalTracking = 0.06f;

bool fits(float length, float room) {
    return room <= 0 || length <= room + tolerance;
}

bool isCapital(char32_t character) {
    return character >= 'A' && character <= 'Z';
}

/// Whether the last glyph and the next character are two capitals, or a capital and the space before or after it.
template <typename Glyphs>
bool runsInCapitals(const Glyphs& glyphs, char32_t next) {
    const char32_t last = glyphs.back().character;
    if (last == ' ') {
        return isCapital(next) && glyphs.size() > 1 && isCapital(glyphs[glyphs.size() - 2].character);
    }
    return isCapital(last) && (isCapital(next) || next == ' ');
}

/// What to show for a character that the fonts lack.
char32_t standInFor(char32_t character) {
    return character == '\t' || character == U'\u00a0' ? ' ' : '?';
}

}  // namespace

TextLayout::TextLayout(std::string_view markup, const TextStyle& wanted, Color color, Vec2 room) : style(wanted) {
    shape(markup, color);
    std::vector<Line> broken;
    while (true) {
        broken = breakLines(style.wrap ? room.x : 0);
        blockSize = measure(broken);
        const bool fitsRoom = fits(blockSize.x, room.x) && fits(blockSize.y, room.y);
        if (fitsRoom || !style.shrinkToFit || style.size <= wanted.size * smallestShare) {
            break;
        }
        style.size *= shrinkStep;
        style.outline *= shrinkStep;
        style.shadow *= shrinkStep;
    }
    if (style.wrap && broken.size() > 1 && leadingShare(style.align).x > 0) {
        broken = evenOut(std::move(broken));
        blockSize = measure(broken);
    }
    place(broken);
}

void TextLayout::shape(std::string_view markup, Color color) {
    for (auto [text, spanColor] : parseMarkup(markup, color)) {
        while (!text.empty()) {
            const char32_t character = takeCharacter(text);
            if (character == '\r') {
                continue;
            }
            const Typeface* face = &Typeface::of(style.font);
            if (face->glyphFor(character) == 0) {
                face = &Typeface::of(Font::Body);
            }
            int index = face->glyphFor(character == '\n' ? ' ' : character);
            if (index == 0) {
                index = face->glyphFor(standInFor(character));
            }
            if (!glyphs.empty() && glyphs.back().face == face) {
                glyphs.back().advance += face->kerning(glyphs.back().index, index);
                if (face == &Typeface::of(Font::Title) && runsInCapitals(glyphs, character)) {
                    glyphs.back().advance += capitalTracking;
                }
            }
            glyphs.push_back({character, face, index, character == ' ' ? wordSpace : face->advance(index), spanColor});
        }
    }
}

/// Lines break at spaces only, so a word that is too long sticks out and makes the text shrink.
std::vector<TextLayout::Line> TextLayout::breakLines(float width) const {
    std::vector<Line> broken{{0, 0, 0}};
    float pen = 0;
    for (std::size_t start = 0, end = 0; start <= glyphs.size(); start = end + 1) {
        float word = 0;
        for (end = start; end < glyphs.size() && glyphs[end].character != ' ' && glyphs[end].character != '\n'; ++end) {
            word += glyphs[end].advance * style.size;
        }
        if (word > 0 && broken.back().width > 0 && !fits(pen + word + 2 * style.outline, width)) {
            broken.push_back({start, start, 0});
            pen = 0;
        }
        if (word > 0) {
            pen += word;
            broken.back().end = end;
            broken.back().width = pen;
        }
        if (end < glyphs.size() && glyphs[end].character == '\n') {
            broken.push_back({end + 1, end + 1, 0});
            pen = 0;
        } else if (end < glyphs.size()) {
            pen += glyphs[end].advance * style.size;
        }
    }
    return broken;
}

/// Narrows the block for as long as that takes no further line, so that a last word does not stand alone.
std::vector<TextLayout::Line> TextLayout::evenOut(std::vector<Line> broken) const {
    while (true) {
        const float width = measure(broken).x;
        std::vector<Line> narrower = breakLines(width - 1);
        if (narrower.size() > broken.size() || measure(narrower).x >= width) {
            return broken;
        }
        broken = std::move(narrower);
    }
}

Vec2 TextLayout::measure(const std::vector<Line>& broken) const {
    const float widest = std::ranges::max(broken, {}, &Line::width).width;
    return {widest + 2 * style.outline, style.size * (1 + lineSpacing * static_cast<float>(broken.size() - 1))};
}

/// Capitals are centred in their line, which is what looks centred on a button.
void TextLayout::place(const std::vector<Line>& broken) {
    const Vec2 share = leadingShare(style.align);
    float baseline = -blockSize.y * share.y + style.size * (1 + Typeface::of(style.font).capHeight()) / 2;
    std::vector<Glyph> placed;
    for (const Line& line : broken) {
        float pen = style.outline - (line.width + 2 * style.outline) * share.x;
        for (std::size_t i = line.first; i < line.end; ++i) {
            placed.push_back(glyphs[i]);
            placed.back().pen = {pen, baseline};
            pen += glyphs[i].advance * style.size;
        }
        baseline += style.size * lineSpacing;
    }
    glyphs = std::move(placed);
    lines = static_cast<int>(broken.size());
}

}  // namespace engine
