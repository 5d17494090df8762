/*
 * Measures text and draws it, both from the same markup and style. Layout sizes come out in pixels
 * and are multiplied by `unitsPerPixel` to give local units. `draw` keeps its lettering between
 * calls, while `preferredSize` and `shownSize` lay the text out anew each time.
 */
#include "engine/ui/text.h"

#include "engine/draw/lettering.h"
#include "engine/draw/markup.h"

namespace engine {
namespace {

/// The point of a box that content is aligned on.
Vec2 anchorIn(const Box& box, Alignment alignment) {
    // The share counts down from the top, as y grows upwards: (0.5, 0) of a box from (0, 0) to
    // (100, 40) is (50, 40).
    const Vec2 inset = box.size() * leadingShare(alignment);
    return {box.min.x + inset.x, box.max.y - inset.y};
}

}  // namespace

ENGINE_COMPONENT(Text);

void Text::describe(formats::Fields<Text>& field) {
    field.base<Drawable>();
    field("text", &Text::content);
    field("font", &Text::font);
    field("size", &Text::size);
    field("align", &Text::align);
    field("wrap", &Text::wrap);
    field("shrinkToFit", &Text::shrinkToFit);
    field("outline", &Text::outline);
    field("outlineColor", &Text::outlineColor);
    field("shadow", &Text::shadow);
}

std::string Text::plainText() const {
    std::string plain;
    for (const Span& span : parseMarkup(content, color)) {
        plain += span.text;
    }
    return plain;
}

Vec2 Text::preferredSize(float width) const {
    TextStyle unshrunk = *this;
    unshrunk.shrinkToFit = false;
    const float unit = object().unitsPerPixel();
    return TextLayout(content, unshrunk, color, {width / unit, 0}).size() * unit;
}

float Text::shownSize() const {
    return TextLayout(content, *this, color, object().size()).fontSize() * object().unitsPerPixel();
}

void Text::draw(Painter& painter) {
    if (content.empty()) {
        return;
    }
    const Box box = object().localBox();
    // The colour goes in opaque and `tint` carries the alpha, so a fade does not rebuild the
    // lettering.
    Lettering::Order order{content, *this, color.withAlpha(1), object().size()};
    if (!lettering || lettering->order() != order) {
        lettering = std::make_shared<Lettering>(std::move(order));
    }
    lettering->draw(painter, anchorIn(box, align), object().unitsPerPixel());
}

Box Text::bounds() const {
    const Box box = object().localBox();
    if (box.size().x > 0 && box.size().y > 0) {
        return box;
    }
    const Vec2 needed = preferredSize(box.size().x);
    // Lays the needed box so that its anchor meets the rectangle's. For a point at (10, 10), a
    // need of 60 by 20 and a share of (0.5, 0.5), it runs from (-20, 0) to (40, 20).
    const Vec2 min = anchorIn(box, align) - anchorIn({Vec2(0), needed}, align);
    return {min, min + needed};
}

}  // namespace engine
