#pragma once

#include "engine/draw/text_layout.h"
#include "engine/draw/texture.h"

namespace engine {

class Painter;

/// A text kept ready for drawing. At rest it is rendered pixel for pixel; while its size is animated, the last
/// rendering is stretched for as long as that looks right.
class Lettering {
public:
    struct Order {
        std::string text;
        TextStyle style;
        Color color;
        Vec2 room;

        bool operator==(const Order&) const = default;
    };

    explicit Lettering(Order wanted);

    const Order& order() const { return ordered; }

    /// `anchor` is the local point that the text is aligned on.
    void draw(Painter& painter, Vec2 anchor, float unitsPerPixel);

private:
    void prepare(float scale);

    Order ordered;
    std::shared_ptr<const TextLayout> layout;
    Texture texture;
    Box texels;
    float renderedScale = 0;
    float lastScale = 0;
    std::int64_t lastFrame = 0;
};

}  // namespace engine
