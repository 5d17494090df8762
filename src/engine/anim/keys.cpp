/*
 * Finds the two keys around a time and blends their values by the ease of the later one.
 */
#include "engine/anim/keys.h"

namespace engine {
namespace {

// The kind of `from` decides, and `std::get` throws if `to` is of another kind. A flag or a sprite
// keeps the value of `from` until the next key is reached.
KeyValue blend(const KeyValue& from, const KeyValue& to, float share) {
    if (const auto* number = std::get_if<float>(&from)) {
        return *number + (std::get<float>(to) - *number) * share;  // unclamped, for eases that overshoot
    }
    if (const auto* a = std::get_if<Color>(&from)) {
        const auto& b = std::get<Color>(to);
        return Color{lerp(a->r, b.r, share), lerp(a->g, b.g, share), lerp(a->b, b.b, share), lerp(a->a, b.a, share)};
    }
    return from;
}

}  // namespace

KeyValue Keys::at(float time) const {
    if (time < list.front().time) {
        return list.front().value;
    }
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (const Key& next = list[i]; time < next.time) {
            const Key& last = list[i - 1];
            // With linear keys of 0 at 1 s and 10 at 3 s, time 1.5 gives a share of 0.25 and the
            // value 2.5.
            return blend(last.value, next.value, eased(next.ease, (time - last.time) / (next.time - last.time)));
        }
    }
    return list.back().value;
}

}  // namespace engine
