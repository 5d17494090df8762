/*
 * Scrolls a content object by shifting its anchored position until its measured offset matches the
 * wanted one. The offset is not stored but read back from the layout, so outside changes to sizes
 * or positions are picked up. Dragging moves the content at once and records a velocity; otherwise
 * each update glides to a goal, holds the current page or coasts, in that order of priority. Apart
 * from wantsDrag(), which checks for it, the code that measures or moves needs `content` to be
 * set.
 */
#include "engine/ui/scroll_view.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {
namespace {

// Shares for each frame.
constexpr float glideShare = 0.16f;
constexpr float coastingKept = 0.955f;
constexpr float keptPastTheEnd = 0.6f;
// Blending evens out jumps between frames; a finger held still cuts the velocity to 60% each
// frame.
constexpr float newVelocityShare = 0.4f;

// Local units, and local units a second.
constexpr float arrived = 0.25f;
constexpr float restingSpeed = 8;
constexpr float flickSpeed = 250;
constexpr float wheelStep = 90;

constexpr float overdragShare = 0.35f;

/// Offsets count rightwards and downwards.
const Vec2 contentDirection{-1, 1};

}  // namespace

ENGINE_COMPONENT(ScrollView);

void ScrollView::describe(formats::Fields<ScrollView>& field) {
    field("content", &ScrollView::content);
    field("horizontal", &ScrollView::horizontal);
    field("vertical", &ScrollView::vertical);
    field("paged", &ScrollView::paged);
    field("pageSize", &ScrollView::pageSize);
    field("locked", &ScrollView::locked);
}

/// Not by way of the world, since a popup that is growing from nothing has no inverse.
Box ScrollView::boxOf(const Object& inner) const {
    // `inner` must lie below this object, since the climb ends only there. Each parent is
    // multiplied on the left, so the innermost transform applies first.
    Affine toView = inner.toParent();
    for (Ref<Object> above = inner.parent(); above != &object(); above = above->parent()) {
        toView = above->toParent() * toView;
    }
    return toView.apply(inner.localBox());
}

Vec2 ScrollView::offset() const {
    const Box window = object().localBox();
    const Box box = boxOf(*content);
    const Vec2 pivot = content->rect().pivot;
    // Spare room counts as part of the offset, so aligned small content reads 0. With a window of
    // 300, content of 100 and pivot 0.5, the left gap is 100 and so is the margin.
    const Vec2 margin = glm::max(window.size() - box.size(), 0.0f) * Vec2(pivot.x, 1 - pivot.y);
    return (Vec2(window.min.x - box.min.x, box.max.y - window.max.y) + margin) * axes();
}

Vec2 ScrollView::maxOffset() const {
    return glm::max(boxOf(*content).size() - object().size(), 0.0f) * axes();
}

Vec2 ScrollView::limited(Vec2 wanted) const {
    return glm::clamp(wanted, Vec2(0), maxOffset());
}

void ScrollView::moveTo(Vec2 wanted) {
    // Shifting by the difference works with any anchors. Going from offset 50 to 80 moves the
    // content 30 to the left.
    content->rect().anchoredPosition += (wanted - offset()) * axes() * contentDirection;
}

void ScrollView::setOffset(Vec2 wanted) {
    velocity = Vec2(0);
    goal.reset();
    moveTo(limited(wanted));
    // Without this, update() would pull a paged view back to the old page.
    if (paged) {
        setPage(nearestPage());
    }
}

void ScrollView::scrollTo(Vec2 wanted) {
    velocity = Vec2(0);
    goal = limited(wanted);
}

Vec2 ScrollView::normalizedPosition() const {
    // The lower bound avoids 0 / 0 when nothing can scroll. A vertical offset of 100 out of 400
    // gives 0.75, as 1 is the top.
    const Vec2 share = offset() / glm::max(maxOffset(), arrived);
    return {share.x, 1 - share.y};
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    setOffset(Vec2(position.x, 1 - position.y) * maxOffset());
}

void ScrollView::centreOn(const Object& target) {
    setOffset(offset() + (object().localBox().centre() - boxOf(target).centre()) * contentDirection);
}

float ScrollView::pageLength() const {
    return std::max(pageSize > 0 ? pageSize : object().size()[pageAxis()], 1.0f);
}

int ScrollView::pageCount() const {
    // A range of 700 with pages of 300 gives 4 pages, at 0, 300, 600 and 700. The small allowance
    // keeps a rounding remainder from adding another.
    return 1 + static_cast<int>(std::ceil((maxOffset()[pageAxis()] - arrived) / pageLength()));
}

Vec2 ScrollView::pageOffset(int index) const {
    Vec2 wanted = offset();
    wanted[pageAxis()] = static_cast<float>(index) * pageLength();
    return limited(wanted);
}

/// The last page may be a short step, so this is not a division.
int ScrollView::nearestPage() const {
    const int before = static_cast<int>(offset()[pageAxis()] / pageLength());
    // With those pages, 660 is 40 from the last one and 60 from the one before, so page 3 wins
    // where rounding 2.2 would give 2.
    const bool isNearer = distance(offset(), pageOffset(before + 1)) < distance(offset(), pageOffset(before));
    return isNearer ? before + 1 : before;
}

void ScrollView::setPage(int index) {
    index = std::clamp(index, 0, pageCount() - 1);
    if (std::exchange(currentPage, index) != index) {
        pageChanged.raise();
    }
}

void ScrollView::scrollToPage(int index) {
    scrollTo(pageOffset(index));
    setPage(index);
}

void ScrollView::jumpToPage(int index) {
    setOffset(pageOffset(index));
    setPage(index);
}

bool ScrollView::isMoving() const {
    return dragging || goal || velocity != Vec2(0);
}

void ScrollView::onDisable() {
    // Later notices of the same drag are then ignored. A goal is kept, so a glide goes on once
    // updates resume.
    dragging = false;
    velocity = Vec2(0);
}

void ScrollView::update() {
    if (!content || dragging) {
        return;
    }
    if (goal) {
        glide();
    } else if (paged) {
        moveTo(pageOffset(currentPage));  // The window or the content may have changed size.
    } else {
        coast();
    }
}

void ScrollView::glide() {
    // Limited anew each frame, since the content may have shrunk since the goal was set.
    const Vec2 end = limited(*goal);
    if (distance(offset(), end) < arrived) {
        moveTo(end);
        goal.reset();
    } else {
        moveTo(lerp(offset(), end, glideShare));
    }
}

void ScrollView::coast() {
    if (locked || glm::length(velocity) < restingSpeed) {
        velocity = Vec2(0);
    }
    const Vec2 next = offset() + velocity * stepSeconds;
    const Vec2 inside = limited(next);
    for (int axis : {0, 1}) {
        // An axis past its end loses speed faster, while the other coasts on.
        velocity[axis] *= next[axis] == inside[axis] ? coastingKept : keptPastTheEnd;
    }
    // This also brings back content at rest past the end: at 720 with a limit of 700, the next
    // offset is 716.8.
    moveTo(distance(next, inside) < arrived ? inside : lerp(next, inside, glideShare));
}

bool ScrollView::wantsDrag(Vec2 travel) const {
    // The larger part of the travel picks the axis, so a sideways drag on a vertical view is left
    // to an ancestor.
    return content && !locked && (std::abs(travel.x) >= std::abs(travel.y) ? horizontal : vertical);
}

Vec2 ScrollView::grip(const Pointer& pointer) const {
    return object().toWorld().inverse().apply(pointer.world) * contentDirection * axes();
}

void ScrollView::onDragBegin(const Pointer& pointer) {
    dragging = true;
    velocity = Vec2(0);
    goal.reset();
    // This difference stays fixed during the drag, which keeps the content under the finger.
    dragOrigin = offset() - grip(pointer);
}

void ScrollView::onDrag(const Pointer& pointer) {
    if (!dragging || locked) {
        return;
    }
    const Vec2 wanted = dragOrigin + grip(pointer);
    // Past the end the content follows at 35%: a wanted offset of -100 becomes -35.
    const Vec2 next = lerp(limited(wanted), wanted, overdragShare);
    // Must come before moveTo(), after which offset() would already equal `next`.
    velocity = lerp(velocity, (next - offset()) / stepSeconds, newVelocityShare);
    moveTo(next);
}

void ScrollView::onDragEnd(const Pointer&) {
    if (!std::exchange(dragging, false) || !paged) {
        return;
    }
    int index = nearestPage();
    // A quick flick turns the page even when it was too short to bring the next one nearer.
    if (index == currentPage && std::abs(velocity[pageAxis()]) > flickSpeed) {
        index += velocity[pageAxis()] > 0 ? 1 : -1;
    }
    scrollToPage(index);
}

void ScrollView::onWheel(float notches) {
    if (paged) {
        scrollToPage(currentPage + (notches > 0 ? -1 : 1));
    } else {
        // Starting from the pending goal lets quick notches add up: two of -1 from 0 aim at 180,
        // if the content reaches that far.
        scrollTo(goal.value_or(offset()) - notches * wheelStep * (vertical ? Vec2(0, 1) : Vec2(1, 0)));
    }
}

}  // namespace engine
