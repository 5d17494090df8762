#include "engine/anim/ease.h"

#include "engine/base/failure.h"
#include "engine/base/math.h"

#include <utility>

namespace engine {
namespace {

/// Passes its goal by a tenth.
float back(float t) {
    constexpr float overshoot = 1.70158f;
    const float left = t - 1;
    return 1 + left * left * ((overshoot + 1) * left + overshoot);
}

/// A fall and three hops, each half as long as the one before.
float bounce(float t) {
    constexpr float fallsInAll = 2.75f;
    float time = t * fallsInAll + 1;  // the fall is the second half of a hop of width 2
    float halfWidth = 1;
    while (time > 2 * halfWidth && halfWidth > 0.125f) {
        time -= 2 * halfWidth;
        halfWidth /= 2;
    }
    return 1 - time * (2 * halfWidth - time);
}

}  // namespace

float eased(Ease ease, float progress) {
    const float t = clamp01(progress);
    if (t == 0 || t == 1) {
        return t;
    }
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::Step: return 0;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::Back: return back(t);
    case Ease::Bounce: return bounce(t);
    }
    return t;
}

Ease easeNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> eases[] = {
        {"linear", Ease::Linear}, {"smooth", Ease::Smooth}, {"step", Ease::Step},    {"in", Ease::In},
        {"out", Ease::Out},       {"back", Ease::Back},     {"bounce", Ease::Bounce}};
    for (const auto& [known, ease] : eases) {
        if (known == name) {
            return ease;
        }
    }
    throw Error("there is no ease \"" + std::string(name) + '"');
}

}  // namespace engine
