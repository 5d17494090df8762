#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/text_style.h"

namespace engine {

class Lettering;

/// UTF-8 text within the object's rectangle. A side of length 0 sets no limit, and the text is aligned on that point.
/// `<color=#rrggbb>...</color>` colours a span; `<b>`, `<i>` and `<size=...>` are accepted and change nothing.
class Text final : public Drawable, public TextStyle {
public:
    static void describe(formats::Fields<Text>& field);

    const std::string& text() const { return content; }
    void setText(std::string text) { content = std::move(text); }

    /// Without markup.
    std::string plainText() const;

    /// The room it needs at full size, in local units, when wrapped at `width` (0: only at line breaks).
    Vec2 preferredSize(float width = 0) const;

    /// The size its letters are drawn at, in local units, once shrunk to fit its rectangle.
    float shownSize() const;

    void draw(Painter& painter) override;
    /// Its letters follow what it says, which is mostly set as its screen opens: readying them would be no use.
    void drawAhead(Painter&) override {}
    Box bounds() const override;
    Color tint() const override { return Color{}.withAlpha(color.a); }

private:
    void onDisable() override { lettering.reset(); }

    std::string content;
    std::shared_ptr<Lettering> lettering;
};

}  // namespace engine
