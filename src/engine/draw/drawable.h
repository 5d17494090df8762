#pragma once

#include "engine/base/color.h"
#include "engine/scene/object.h"

namespace engine {

class Painter;

/// A component that is seen while it runs.
class Drawable : public Component {
public:
    static void describe(formats::Fields<Drawable>& field) { field("color", &Drawable::color); }

    /// Paints in the object's local space. It is called only when somebody looks, so the game must not depend on it.
    virtual void draw(Painter& painter) = 0;

    /// Paints for a painter that readies pictures ahead of a hidden screen: `draw` unless that would be no use.
    virtual void drawAhead(Painter& painter) { draw(painter); }

    /// What it covers, in the object's local space.
    virtual Box bounds() const = 0;

    /// What the painter multiplies all of `draw` by.
    virtual Color tint() const { return color; }

    Color color;
};

}  // namespace engine
