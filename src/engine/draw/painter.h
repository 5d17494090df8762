#pragma once

#include "engine/base/color.h"
#include "engine/draw/sprite.h"
#include "engine/draw/texture.h"

#include <span>

namespace engine {

struct DrawList;

enum class Blend { Normal, Add };
FORMATS_ENUM(Blend, Normal, Add);

/// What a drawable paints with. Coordinates are the drawable's local ones, and its colour and the opacity of its
/// parents are already applied.
class Painter {
public:
    /// A point and what the texture shows there: (0, 0) is the texture's bottom left and (1, 1) its top right.
    struct Corner {
        Vec2 at;
        Vec2 uv;
    };

    Painter(DrawList& list, const Affine& toScreen, Color tint, const Box& clip)
        : list(list), toPixels(toScreen), baseTint(tint), clip(clip) {}

    /// One that only names, in the list's `ahead`, the pictures that it would draw where and however faintly.
    static Painter readying(DrawList& list, const Affine& toScreen) {
        Painter painter(list, toScreen, {}, {});
        painter.readiesOnly = true;
        return painter;
    }

    /// `placement` maps the picture's px, counted from its pivot with y up, to local space. None draws nothing.
    void sprite(const Sprite& picture, const Affine& placement, Color tint = {}, Blend blend = Blend::Normal);

    void rectangle(const Box& area, Color tint = {});

    /// `texelsPerUnit` says how densely the texture lies, so that one shown small can be filtered; 0 never filters.
    void patch(const Texture& texture, const Box& area, const Box& uv, float texelsPerUnit, Color tint = {});

    /// Triangles that all share the first corner.
    void fan(const Texture& texture, std::span<const Corner> corners, float texelsPerUnit, Color tint = {},
             Blend blend = Blend::Normal);

    const Affine& toScreen() const { return toPixels; }
    float pixelsPerUnit() const;

private:
    bool isVisible(std::span<const Corner> corners) const;

    DrawList& list;
    Affine toPixels;
    Color baseTint;
    Box clip;
    bool readiesOnly = false;
};

}  // namespace engine
