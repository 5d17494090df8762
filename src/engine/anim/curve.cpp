/*
 * Lists a curve's fields for scene data and finds its value at a given time.
 */
#include "engine/anim/curve.h"

#include "engine/anim/ease.h"

#include <algorithm>

namespace engine {

void Curve::describe(formats::Fields<Curve>& field) {
    field("keys", &Curve::keys);
    field("smooth", &Curve::smooth);
}

float Curve::evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // The key found is strictly later than `time`, so the division below never meets a zero span,
    // and of two keys at the same time the second counts from that time on.
    const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) {
        return next->y;
    }
    const Vec2 last = *(next - 1);
    if (next == keys.end()) {
        return last.y;
    }
    return lerp(last.y, next->y, eased(smooth ? Ease::Smooth : Ease::Linear, (time - last.x) / (next->x - last.x)));
}

}  // namespace engine
