#pragma once

#include "formats/fields.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// An axis-aligned rectangle.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    /// They share more than an edge.
    bool overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

/// Maps one plane onto another. Depth is only scaled and shifted: it decides what is in front, nothing else.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec3 origin{0};
    float zScale = 1;

    /// `rotation` is in degrees. A turn about x or y is seen flat on, so 180 mirrors.
    static Affine from(Vec3 position, Vec3 rotation, Vec3 scale);

    Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + Vec2(origin); }
    Vec3 apply(Vec3 point) const { return {apply(Vec2(point)), origin.z + point.z * zScale}; }
    Box apply(const Box& box) const;  ///< the bounds of the mapped corners

    /// A collapsed mapping gives one that collapses too, never infinities.
    Affine inverse() const;
    Affine operator*(const Affine& inner) const;
};

/// Halves go to the even neighbour.
int roundToInt(float value);
float roundToDecimals(float value, int decimals);

float clamp01(float value);
float distance(Vec2 a, Vec2 b);
float distance(Vec3 a, Vec3 b);

/// `t` is clamped to [0, 1].
template <class T>
T lerp(T from, T to, float t) {
    return from + (to - from) * clamp01(t);
}

/// Turns `from` towards `to` about the origin, blending their lengths.
Vec3 slerp(Vec3 from, Vec3 to, float t);

/// Never overshoots.
float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);

/// One frame of critically damped motion. A frame of no length moves nothing.
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float frameSeconds);

}  // namespace engine

template <>
inline constexpr std::size_t formats::FloatCount<engine::Vec2> = 2;
template <>
inline constexpr std::size_t formats::FloatCount<engine::Vec3> = 3;
