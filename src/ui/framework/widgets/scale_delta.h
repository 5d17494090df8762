#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// Sizes a row or a column of a grid layout to its children.
class UIScaleDelta final : public engine::Component {
public:
    enum class ScaleArea { WIDTH, HEIGHT };

    static void describe(formats::Fields<UIScaleDelta>& field);

    ScaleArea scaleArea = ScaleArea::WIDTH;
    float scaleWidth = 0;
    float scaleHeight = 0;

    void CalculateChild();
    /// A row counts its active children and goes back to its start; a column counts all of them.
    void Calculate();
};

FORMATS_ENUM(UIScaleDelta::ScaleArea, WIDTH, HEIGHT);

}  // namespace zestora
