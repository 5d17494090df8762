/*
 * Sizes an object to its content by measuring the grid, or else the text, and writing the size
 * difference that its anchors leave open. Text is measured again only when its string, size or
 * given width changes.
 */
#include "engine/ui/size_fitter.h"

#include "engine/ui/grid_layout.h"
#include "engine/ui/text.h"

namespace engine {

ENGINE_COMPONENT(SizeFitter);

void SizeFitter::describe(formats::Fields<SizeFitter>& field) {
    field("horizontal", &SizeFitter::horizontal);
    field("vertical", &SizeFitter::vertical);
    field("padding", &SizeFitter::padding);
}

void SizeFitter::fit() {
    Rect& rect = object().rect();
    // The part of the size that comes from the anchors. If they span 200 and the content needs 260
    // with padding 10, sizeDelta becomes 80.
    const Vec2 spanned = object().size() - rect.sizeDelta;
    const Vec2 wanted = neededSize() + 2.0f * padding - spanned;
    rect.sizeDelta = {horizontal ? wanted.x : rect.sizeDelta.x, vertical ? wanted.y : rect.sizeDelta.y};
}

Vec2 SizeFitter::neededSize() {
    if (const Ref<GridLayout> grid = object().find<GridLayout>()) {
        return grid->contentSize();
    }
    const Text& text = object().get<Text>();
    // A width being fitted is left out, or the result would feed back into its own input.
    const Vec2 widthAndSize{horizontal ? 0 : object().size().x, text.size};
    if (text.text() != measuredText || widthAndSize != measuredFor) {
        measuredText = text.text();
        measuredFor = widthAndSize;
        measuredSize = text.preferredSize(widthAndSize.x);
    }
    return measuredSize;
}

}  // namespace engine
