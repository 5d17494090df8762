#pragma once

#include "engine/draw/alignment.h"
#include "engine/scene/object.h"

namespace engine {

/// Sizes and places the active children in equal cells, row by row, at the end of every frame.
class GridLayout final : public Component {
public:
    static void describe(formats::Fields<GridLayout>& field);

    /// For those who cannot wait for the end of the frame.
    void arrange();

    /// The room that the cells take.
    Vec2 contentSize() const;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// Set one of the two. With neither, a row holds as many cells as fit.
    int columns = 0;
    int rows = 0;
    Alignment alignment = Alignment::Centre;

private:
    void onEnable() override { arrange(); }
    void lateUpdate() override { arrange(); }
    int cellCount() const;
    int columnCount(int cells) const;
};

}  // namespace engine
