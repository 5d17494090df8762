/*
 * Computes a grid's size from its cell size and its number of children. Nothing here runs by
 * itself, so it has to be called again after children are added, removed or, in a row, switched on
 * or off.
 */
#include "ui/framework/widgets/scale_delta.h"

#include "engine/engine.h"
#include "engine/ui/grid_layout.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(UIScaleDelta);

namespace {
constexpr float cellGap = 20;
constexpr engine::Vec2 rowStart{-25, 10};
}  // namespace

void UIScaleDelta::describe(formats::Fields<UIScaleDelta>& field) {
    field("scaleArea", &UIScaleDelta::scaleArea);
}

void UIScaleDelta::CalculateChild() {
    Calculate();
}

void UIScaleDelta::Calculate() {
    const engine::Vec2 cell = object().get<engine::GridLayout>().cellSize;
    engine::Rect& rect = object().rect();
    if (scaleArea == ScaleArea::WIDTH) {
        const auto shown =
            std::ranges::count_if(object().children(), [](const auto& child) { return child->isActiveSelf(); });
        // Three active children with cells 100 wide give (100 + 20) * 3 = 360; the last cell
        // counts a gap too.
        scaleWidth = (cell.x + cellGap) * static_cast<float>(shown);
        rect.sizeDelta = {scaleWidth, cell.y};
        rect.anchoredPosition = rowStart;
    } else {
        scaleHeight = cell.y * static_cast<float>(object().childCount());
        rect.sizeDelta = {cell.x, scaleHeight};
    }
}

}  // namespace zestora
