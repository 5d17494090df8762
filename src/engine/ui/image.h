#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"
#include "engine/ui/pointer.h"

namespace engine {

/// A picture stretched over the object's rectangle, or without one a plain rectangle of `color`.
/// A rectangle of size 0 takes the picture's own size.
class Image final : public Drawable, public PressTarget {
public:
    enum class Type { Simple, Sliced, Filled };
    /// From the left, from the bottom, or clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    static void describe(formats::Fields<Image>& field);

    /// True for any picture with a border, unless its aspect is preserved or it fills radially.
    bool isSliced() const;

    /// Gives the rectangle the picture's own size.
    void setNativeSize();

    void draw(Painter& painter) override;
    Box bounds() const override;
    Color tint() const override;
    std::optional<Box> pressArea() const override;

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool preserveAspect = false;
    bool takesPresses = false;  ///< it also does when its object has a pointer handler

private:
    Box frame() const;
    const Sprite& shownSprite() const;
};

FORMATS_ENUM(Image::Type, Simple, Sliced, Filled);
FORMATS_ENUM(Image::FillMethod, Horizontal, Vertical, Radial);

}  // namespace engine
