/*
 * Draws a sprite whole, in nine slices, or partly filled along an axis or around the centre.
 * `frame` gives the room the image has and `bounds` the part its picture takes; drawing uses
 * `bounds`, presses use `frame`. A disabled button on the same object can replace the sprite or
 * tint it, so drawing code asks `shownSprite` and `tint` and not the fields.
 */
#include "engine/ui/image.h"

#include "engine/draw/painter.h"
#include "engine/ui/button.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <numbers>

namespace engine {
namespace {

constexpr Box wholeTexture{Vec2(0), Vec2(1)};

/// Draws what lies within `shown` of a patch.
void drawCropped(Painter& painter, const Sprite& sprite, const Box& area, const Box& uv, const Box& shown,
                 float scale) {
    const Box part = intersection(area, shown);
    if (hasArea(part)) {
        // Keeps the picture in place while it is cropped: the texture position follows from where
        // the point lies in the whole area, not in the visible part.
        const auto uvAt = [&](Vec2 point) { return uv.min + (point - area.min) / area.size() * uv.size(); };
        painter.patch(sprite.texture(), part, {uvAt(part.min), uvAt(part.max)}, sprite.texelsPerPixel() / scale);
    }
}

float stretchOf(const Sprite& sprite, const Box& area) {
    // An empty sprite counts as unstretched, which avoids dividing by its size.
    const Vec2 stretch = sprite ? area.size() / sprite.size() : Vec2(1);
    return std::max(stretch.x, stretch.y);
}

/// Corners keep their shape: they shrink when the area is too small for them, and follow a side that has no border.
float cornerScale(const Sprite& sprite, Vec2 borders, Vec2 size, float natural) {
    float scale = natural;
    // An axis without borders stretches as a whole, and the corners take over its factor: a sprite
    // 20 high in an area 40 high gives 2.
    for (int axis : {0, 1}) {
        if (borders[axis] == 0) {
            scale = size[axis] / sprite.size()[axis];
        }
    }
    // Comes second so that it also limits a factor set above: side borders of 20 in all allow no
    // more than 1 when the area is 20 wide.
    for (int axis : {0, 1}) {
        if (borders[axis] > 0) {
            scale = std::min(scale, size[axis] / borders[axis]);
        }
    }
    return scale;
}

void drawSliced(Painter& painter, const Sprite& sprite, const Box& area, const Box& shown, float unitsPerPixel) {
    const Border border = sprite.border();
    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    const float scale = cornerScale(sprite, low + high, area.size(), unitsPerPixel);
    // Four lines on each axis bound the three slices. With borders of 10 at scale 1, an area from
    // 0 to 100 is cut at 10 and 90; for a sprite 40 wide, the texture is cut at 0.25 and 0.75.
    const std::array cuts{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array uvs{Vec2(0), low / sprite.size(), 1.0f - high / sprite.size(), Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& lines) {
                return Box{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            drawCropped(painter, sprite, cell(cuts), cell(uvs), shown, scale);
        }
    }
}

void drawRadial(Painter& painter, const Sprite& sprite, const Box& area, float amount) {
    const auto cornerAt = [&area](Vec2 uv) { return Painter::Corner{area.min + uv * area.size(), uv}; };
    // Finds the point on the square's rim after so many turns, clockwise from the top. Dividing by
    // the larger part pushes the circle out to the square: an eighth of a turn gives (1, 1), the
    // upper right corner. The clamp removes rounding beyond the edge.
    const auto rimAt = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        const Vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
        return cornerAt(glm::clamp(0.5f + 0.5f * onSquare, 0.0f, 1.0f));
    };
    std::vector corners{cornerAt(Vec2(0.5f)), rimAt(0)};
    // The corners already passed must be in the fan, or a straight line would cut them off. An
    // amount of 0.3 gives the centre, the top, the upper right corner and a point on the right
    // side.
    for (float squareCorner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (squareCorner < amount) {
            corners.push_back(rimAt(squareCorner));
        }
    }
    corners.push_back(rimAt(amount));
    painter.fan(sprite.texture(), corners, sprite.texelsPerPixel() / stretchOf(sprite, area));
}

Ref<Button> disabledButtonOn(const Object& object) {
    const Ref<Button> button = object.find<Button>();
    return button && !button->interactable ? button : nullptr;
}

}  // namespace

ENGINE_COMPONENT(Image);

void Image::describe(formats::Fields<Image>& field) {
    field.base<Drawable>();
    field("sprite", &Image::sprite);
    field("type", &Image::type);
    field("fillMethod", &Image::fillMethod);
    field("fillAmount", &Image::fillAmount);
    field("preserveAspect", &Image::preserveAspect);
    field("takesPresses", &Image::takesPresses);
}

bool Image::isSliced() const {
    const bool isRadial = type == Type::Filled && fillMethod == FillMethod::Radial;
    // A picture that keeps its proportions is scaled evenly as a whole, and a radial fill has no
    // slices, so neither uses the border.
    return shownSprite().border() != Border{} && !preserveAspect && !isRadial;
}

void Image::setNativeSize() {
    Rect& rect = object().rect();
    // Adds the difference instead of setting the size, since `sizeDelta` need not equal the size
    // when the anchors are apart.
    rect.sizeDelta += sprite.size() - object().size();
}

void Image::draw(Painter& painter) {
    const Sprite& picture = shownSprite();
    const Box area = bounds();
    const float amount = type == Type::Filled ? clamp01(fillAmount) : 1;
    if (!hasArea(area) || amount == 0) {
        return;
    }
    if (amount < 1 && fillMethod == FillMethod::Radial) {
        drawRadial(painter, picture, area, amount);
        return;
    }
    Box shown = area;
    const int axis = fillMethod == FillMethod::Vertical ? 1 : 0;
    // Crops from the right or from the top: an area 200 wide at 0.25 loses 150 and shows its left
    // 50. The area itself stays whole, so slices and texture do not shift as the fill changes.
    shown.max[axis] -= area.size()[axis] * (1 - amount);
    if (isSliced()) {
        drawSliced(painter, picture, area, shown, object().unitsPerPixel());
    } else {
        drawCropped(painter, picture, area, wholeTexture, shown, stretchOf(picture, area));
    }
}

// Without a rect the sprite's own bounds count, and a rect of size zero takes the sprite's size
// around its pivot. The measure is `sprite` even under a disabled button, so a replacement of
// another size does not change the frame.
Box Image::frame() const {
    if (!object().hasRect()) {
        const Box own = sprite.bounds();
        return {own.min * object().unitsPerPixel(), own.max * object().unitsPerPixel()};
    }
    if (object().size() != Vec2(0)) {
        return object().localBox();
    }
    const Vec2 min = -object().rect().pivot * sprite.size();
    return {min, min + sprite.size()};
}

Box Image::bounds() const {
    const Box area = frame();
    const Sprite& picture = shownSprite();
    if (!preserveAspect || !picture) {
        return area;
    }
    const Vec2 stretch = area.size() / picture.size();
    // The smaller stretch fits the picture in on both axes: 50 by 50 in 200 by 100 allows 4 and 2,
    // so it becomes 100 by 100 in the middle.
    const Vec2 half = picture.size() * std::min(stretch.x, stretch.y) * 0.5f;
    return {area.centre() - half, area.centre() + half};
}

// The reference points into the button or this image, so it is for use at once and not for
// keeping.
const Sprite& Image::shownSprite() const {
    const Ref<Button> button = disabledButtonOn(object());
    return button && button->disabledSprite ? button->disabledSprite : sprite;
}

Color Image::tint() const {
    const Ref<Button> button = disabledButtonOn(object());
    // The tint stands in for a missing disabled picture; where there is one, it keeps the image's
    // plain colour.
    return button && !button->disabledSprite ? color * button->disabledColor : color;
}

std::optional<Box> Image::pressArea() const {
    // Takes the whole frame, so the margins beside a picture that keeps its proportions can be
    // pressed too.
    return takesPresses || hasPointerHandler(object()) ? std::optional(frame()) : std::nullopt;
}

}  // namespace engine
