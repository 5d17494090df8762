#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

namespace engine {

/// Shows a picture at its own size, hung on its pivot: 100 px to the unit in the world, one to one on a rect object.
class SpriteRenderer final : public Drawable {
public:
    static void describe(formats::Fields<SpriteRenderer>& field);

    void draw(Painter& painter) override;
    Box bounds() const override { return placement().apply(sprite.bounds()); }

    Sprite sprite;
    bool flipX = false;

private:
    Affine placement() const;
};

}  // namespace engine
