#pragma once

#include "engine/ui/mask.h"
#include "engine/ui/pointer.h"

namespace engine {

/// A window on a larger rect object, moved by dragging or by the wheel. It clips to its own rectangle and runs on real
/// time. Content smaller than the window is aligned by its pivot.
class ScrollView final : public Mask, public DragHandler, public PressTarget {
public:
    static void describe(formats::Fields<ScrollView>& field);

    /// How far it is scrolled from the content's left and top edges.
    Vec2 offset() const;
    Vec2 maxOffset() const;
    /// Jumps there, as far as the content reaches.
    void setOffset(Vec2 wanted);
    /// Glides there.
    void scrollTo(Vec2 wanted);

    /// From (0, 0) at the left and the bottom to (1, 1) at the right and the top.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);

    /// Jumps so that something in the content is as near the middle as it can be.
    void centreOn(const Object& target);

    /// The page that it rests on or glides to, from 0.
    int page() const { return currentPage; }
    int pageCount() const;
    void scrollToPage(int index);
    void jumpToPage(int index);

    bool isMoving() const;

    std::optional<Box> pressArea() const override { return object().localBox(); }

    Event<> pageChanged;
    Ref<Object> content;
    bool horizontal = true;
    bool vertical = false;
    bool paged = false;
    float pageSize = 0;   ///< 0 is the window's own
    bool locked = false;  ///< the player cannot move it

private:
    void onDisable() override;
    void update() override;
    bool wantsDrag(Vec2 travel) const override;
    void onDragBegin(const Pointer& pointer) override;
    void onDrag(const Pointer& pointer) override;
    void onDragEnd(const Pointer&) override;
    void onWheel(float notches) override;

    Vec2 axes() const { return {horizontal, vertical}; }
    int pageAxis() const { return horizontal ? 0 : 1; }
    float pageLength() const;
    Vec2 pageOffset(int index) const;
    int nearestPage() const;
    void setPage(int index);
    Box boxOf(const Object& inner) const;
    Vec2 limited(Vec2 wanted) const;
    Vec2 grip(const Pointer& pointer) const;
    void moveTo(Vec2 wanted);
    void glide();
    void coast();

    Vec2 velocity{0};
    Vec2 dragOrigin{0};
    std::optional<Vec2> goal;
    int currentPage = 0;
    bool dragging = false;
};

}  // namespace engine
