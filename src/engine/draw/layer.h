#pragma once

#include "engine/draw/stage.h"

namespace engine {

/// Puts its subtree in a draw layer. Layer 0 is the world, sorted by z across parents; a higher layer lies over the
/// lower ones and is drawn in tree order.
class Layer : public Modifier {
public:
    static void describe(formats::Fields<Layer>& field);

    void modify(Appearance& appearance) const override { appearance.layer = order; }

    int order = 1;
};

/// Fades its subtree.
class Opacity final : public Modifier {
public:
    static void describe(formats::Fields<Opacity>& field);

    void modify(Appearance& appearance) const override;

    float alpha = 1;
    bool blocksPresses = true;  ///< when false, presses pass through the whole subtree
};

}  // namespace engine
