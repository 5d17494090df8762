/*
 * Draws particles without storing any. `play` notes a start time, the end of emission and a new
 * seed; from the time elapsed since then, `draw` works out which particle numbers may be alive.
 * `drawParticle` rolls each one's traits from the seed and its number, so they come out the same
 * in every frame, and places it by its age alone.
 */
#include "engine/anim/particles.h"

#include "engine/base/system.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Keeps the particles of bursts from repeating those of the stream.
constexpr std::uint32_t firstBurstNumber = 1U << 30U;

struct Seeds {
    std::uint32_t last = 0;
};

std::uint32_t scramble(std::uint32_t bits) {
    bits = (bits ^ (bits >> 16U)) * 0x7feb352dU;
    bits = (bits ^ (bits >> 15U)) * 0x846ca68bU;
    return bits ^ (bits >> 16U);
}

/// One particle's own chances, which come out the same in every frame.
class Dice {
public:
    // The seed is scrambled before the number is added. With a plain sum, particle 4 of seed 4
    // would equal particle 3 of seed 5, and each run would repeat the last one shifted by a place.
    Dice(std::uint32_t seed, std::uint32_t particle) : state(scramble(scramble(seed) + particle)) {}

    float within(Vec2 range) {
        constexpr auto outcomes = static_cast<float>(std::numeric_limits<std::uint32_t>::max());
        return lerp(range.x, range.y, static_cast<float>(roll()) / outcomes);
    }

    float aroundZero(float width) { return within({-width / 2, width / 2}); }

    template <class T>
    T oneOf(const std::vector<T>& choices) {
        return choices.empty() ? T{} : choices[roll() % choices.size()];
    }

private:
    // Each roll moves the state on, so a trait depends on how many rolls came before it.
    std::uint32_t roll() { return scramble(++state); }

    std::uint32_t state;
};

// A span of 0 means no fade, and avoids the division. With `fade.y` at 0.4, a particle at progress
// 0.8 has 0.2 left and is drawn at half its alpha.
float ramp(float progress, float span) {
    return span > 0 ? clamp01(progress / span) : 1;
}

}  // namespace

ENGINE_COMPONENT(Particles);

void Particles::describe(formats::Fields<Particles>& field) {
    field.base<Drawable>();
    field("sprites", &Particles::sprites);
    field("burst", &Particles::burst);
    field("rate", &Particles::rate);
    field("duration", &Particles::emitSeconds);
    field("loop", &Particles::loop);
    field("life", &Particles::life);
    field("speed", &Particles::speed);
    field("angle", &Particles::angle);
    field("spread", &Particles::spread);
    field("area", &Particles::area);
    field("gravity", &Particles::gravity);
    field("size", &Particles::size);
    field("endSize", &Particles::endSize);
    field("spin", &Particles::spin);
    field("colors", &Particles::colors);
    field("fade", &Particles::fade);
    field("blend", &Particles::blend);
    field("playOnEnable", &Particles::playOnEnable);
    field("unscaled", &Particles::unscaled);
}

void Particles::expose(Operations<Particles>& operation) {
    operation("play", &Particles::play);
    operation("stop", &Particles::stop);
}

void Particles::play() {
    if (object().isActiveInHierarchy()) {
        startTime = clock();
        // Without a loop this comes to `emitSeconds` for a stream and 0 for a burst alone, as
        // `duration` counts the emission only when there is a rate.
        emitUntil = loop ? std::numeric_limits<double>::infinity() : duration() - longestLife();
        seed = ++shared<Seeds>().last;
    }
}

void Particles::stop() {
    if (startTime) {
        // The minimum keeps a late or second `stop` from prolonging an emission that is already
        // over.
        emitUntil = std::min(emitUntil, clock() - *startTime);
    }
}

bool Particles::isPlaying() const {
    return startTime && clock() - *startTime < emitUntil + longestLife();
}

float Particles::duration() const {
    return (rate > 0 ? emitSeconds : 0) + longestLife();
}

void Particles::onEnable() {
    if (playOnEnable) {
        play();
    }
}

double Particles::clock() const {
    return unscaled ? realTime() : time();
}

Box Particles::bounds() const {
    const float seconds = longestLife();
    // Start area, top speed and gravity are added up over the longest life. With no area, a top
    // speed of 150, a life of 2 and a gravity of (0, -50), it is 300 sideways and 300 + 100 = 400
    // upwards.
    const Vec2 reach = area / 2.0f + std::max(speed.x, speed.y) * seconds + glm::abs(gravity) * (seconds * seconds / 2);
    return {-reach * object().unitsPerPixel(), reach * object().unitsPerPixel()};
}

void Particles::draw(Painter& painter) {
    if (isPlaying()) {
        drawStream(painter, clock() - *startTime);
        drawBursts(painter, clock() - *startTime);
    }
}

void Particles::drawStream(Painter& painter, double elapsed) const {
    if (rate <= 0) {
        return;
    }
    const double lastBirth = std::min(elapsed, emitUntil);
    // Number n is born at n / rate seconds, so those too old to be alive can be skipped. At rate
    // 10, a longest life of 2 and 5 seconds elapsed, the loop runs from 30 to 50.
    const auto oldest = static_cast<std::uint32_t>(std::max(0.0, elapsed - longestLife()) * rate);
    for (std::uint32_t number = oldest; number <= lastBirth * rate; ++number) {
        drawParticle(painter, number, static_cast<float>(elapsed - static_cast<double>(number) / rate));
    }
}

void Particles::drawBursts(Painter& painter, double elapsed) const {
    const double interval = std::max(emitSeconds, stepSeconds);
    // Without a loop only round 0 passes the test below, so there is a single burst at the start.
    const double lastBirth = loop ? std::min(elapsed, emitUntil) : 0;
    const auto count = static_cast<std::uint32_t>(std::max(burst, 0));
    const auto oldest = static_cast<std::uint32_t>(std::max(0.0, elapsed - longestLife()) / interval);
    for (std::uint32_t round = oldest; round * interval <= lastBirth; ++round) {
        for (std::uint32_t i = 0; i < count; ++i) {
            // Numbers run on from round to round, so that no two bursts look alike: with a count
            // of 8, round 2 takes 16 to 23 after the first burst number.
            drawParticle(painter, firstBurstNumber + round * count + i, static_cast<float>(elapsed - round * interval));
        }
    }
}

// The order of the rolls is part of the result: a roll added or moved here changes the traits
// rolled after it.
void Particles::drawParticle(Painter& painter, std::uint32_t number, float age) const {
    Dice dice(seed, number);
    const float lifetime = dice.within(life);
    // The callers go by the longest life, so particles with a shorter one are dropped here. This
    // also catches a lifetime of 0 before the division.
    if (age >= lifetime) {
        return;
    }
    const float progress = age / lifetime;
    const Vec2 birthplace{dice.aroundZero(area.x), dice.aroundZero(area.y)};
    const float heading = glm::radians(angle + dice.aroundZero(spread));
    const Vec2 velocity = Vec2(std::cos(heading), std::sin(heading)) * dice.within(speed);
    const Vec2 place = birthplace + velocity * age + gravity * (age * age / 2);
    const float scale = dice.within(size) * lerp(1.0f, endSize, progress);
    const float firstAngle = spin == Vec2(0) ? 0 : dice.aroundZero(360);
    const float rotation = firstAngle + dice.within(spin) * age;

    Color shade = dice.oneOf(colors);
    shade.a *= ramp(progress, fade.x) * ramp(1 - progress, fade.y);
    const float unit = object().unitsPerPixel();
    const Affine placement = Affine::from({place * unit, 0}, {0, 0, rotation}, Vec3(scale * unit));
    painter.sprite(dice.oneOf(sprites), placement, shade, blend);
}

}  // namespace engine
