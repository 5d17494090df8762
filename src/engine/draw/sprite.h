#pragma once

#include "engine/base/math.h"

#include <memory>
#include <string>

namespace engine {

struct TextureSource;

/// The edges of a nine-slice picture that keep their size, in px.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Border&) const = default;
};

/// Names a picture, or none. Cheap to copy and compare; no pixels are loaded until they are drawn.
/// Lengths are the px of the art, whatever resolution it was rendered at.
class Sprite {
public:
    Sprite() = default;

    /// "ui/kit/coin"; "" is none. Throws for a picture that art/ does not have.
    static Sprite named(std::string_view name);
    static bool exists(std::string_view name);

    /// A downloaded PNG or JPEG; none when the bytes are neither.
    static Sprite fromBytes(std::string_view bytes);
    /// Empty for none.
    std::string toPng() const;

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& name() const;
    Vec2 size() const;
    Vec2 pivot() const;  ///< from the bottom left, y up
    Box bounds() const;  ///< around the pivot
    Border border() const;

    /// From 0 to 1, at a point counted from the bottom left; 0 outside the picture.
    float alphaAt(Vec2 pixel) const;

    const std::shared_ptr<const TextureSource>& texture() const;
    float texelsPerPixel() const;

    void readName(std::string_view text, formats::Resolver*) { *this = named(text); }

    struct Picture;

private:
    const Picture& details() const;

    std::shared_ptr<const Picture> picture;
};

}  // namespace engine
