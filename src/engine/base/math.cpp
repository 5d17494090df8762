/*
 * Builds, combines and inverts plane mappings, and supplies the rounding, blending and easing
 * steps for motion. Mappings are two axis vectors plus an origin, so a point goes through the axes
 * first and the shift last. Divisions by lengths or determinants are guarded, so degenerate input
 * gives zeros or a plain blend instead of infinities.
 */
#include "engine/base/math.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float tiny = 1e-12f;

// Gives 0 for values too close to zero to divide by, which lets a collapsed mapping or a zero
// vector pass through harmlessly.
float reciprocal(float value) {
    return std::abs(value) > tiny ? 1 / value : 0;
}

}  // namespace

Affine Affine::from(Vec3 position, Vec3 rotation, Vec3 scale) {
    if (rotation == Vec3(0)) {
        return {{scale.x, 0}, {0, scale.y}, position, scale.z};
    }
    const Vec3 angle = rotation * radiansPerDegree;
    // A turn about y narrows the x direction by its cosine and a turn about x the y direction. At
    // 180 degrees the cosine is -1, which mirrors.
    const Vec2 foreshortening(std::cos(angle.y), std::cos(angle.x));
    const float cosine = std::cos(angle.z);
    const float sine = std::sin(angle.z);
    return {Vec2(cosine, sine) * scale.x * foreshortening, Vec2(-sine, cosine) * scale.y * foreshortening, position,
            scale.z};
}

Box Affine::apply(const Box& box) const {
    const Vec2 centre = apply(box.centre());
    // Absolute values add up the furthest extent of both axes, whatever their signs. A unit square
    // turned by 45 degrees reaches about 0.71 each way from its centre.
    const Vec2 reach = (glm::abs(xAxis * box.size().x) + glm::abs(yAxis * box.size().y)) * 0.5f;
    return {centre - reach, centre + reach};
}

Affine Affine::inverse() const {
    const float factor = reciprocal(xAxis.x * yAxis.y - xAxis.y * yAxis.x);
    Affine result{Vec2(yAxis.y, -xAxis.y) * factor, Vec2(-yAxis.x, xAxis.x) * factor, Vec3(0), reciprocal(zScale)};
    // The origin must still be zero here, so that this applies only the inverted axes and depth
    // scale to the old shift.
    result.origin = -result.apply(origin);
    return result;
}

// The result applies `inner` first, then this mapping.
Affine Affine::operator*(const Affine& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.origin), zScale * inner.zScale};
}

int roundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

float roundToDecimals(float value, int decimals) {
    const double unit = std::pow(10.0, decimals);
    return static_cast<float>(std::rint(value * unit) / unit);
}

float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float distance(Vec2 a, Vec2 b) {
    return glm::distance(a, b);
}

float distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}

Vec3 slerp(Vec3 from, Vec3 to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    const Vec3 fromDirection = from * reciprocal(fromLength);
    const Vec3 toDirection = to * reciprocal(toLength);
    // Rounding can push the dot product of unit vectors just past 1, where acos would give NaN.
    const float angle = std::acos(std::clamp(glm::dot(fromDirection, toDirection), -1.0f, 1.0f));
    constexpr float nearlyInLine = 1e-3f;
    // Directions that are nearly the same or opposite leave no usable sine to divide by, so these
    // blend in a straight line.
    if (fromLength * toLength < tiny || std::sin(angle) < nearlyInLine) {
        return lerp(from, to, t);
    }
    t = clamp01(t);
    const Vec3 direction = fromDirection * std::sin((1 - t) * angle) + toDirection * std::sin(t * angle);
    return direction / std::sin(angle) * lerp(fromLength, toLength, t);
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float left = distance(from, to);
    return left <= maxStep || left < tiny ? to : from + (to - from) * (maxStep / left);
}

// Solves the damped spring exactly for the frame's length instead of stepping it. `velocity` is
// the caller's state and must be kept from one frame to the next.
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float frameSeconds) {
    if (frameSeconds <= 0) {
        return from;
    }
    constexpr float shortestSmoothing = 1e-4f;
    const float stiffness = 2 / std::max(smoothSeconds, shortestSmoothing);
    const float decay = std::exp(-stiffness * frameSeconds);
    const Vec3 gap = from - to;
    // Taken from the old velocity, so it has to be computed before the velocity is overwritten.
    const Vec3 push = (velocity + gap * stiffness) * frameSeconds;
    velocity = (velocity - push * stiffness) * decay;
    return to + (gap + push) * decay;
}

}  // namespace engine
