#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/painter.h"

#include <optional>

namespace engine {

/// A burst or a stream of small pictures that move with their object, in the world or in the interface. Each is worked
/// out from the time when it is drawn, so particles cost nothing unseen and never touch the game's random numbers.
class Particles final : public Drawable {
public:
    static void describe(formats::Fields<Particles>& field);
    static void expose(Operations<Particles>& operation);

    /// Starts afresh. Hiding the object ends everything at once.
    void play();

    /// Emits no more; what is in the air lives out its life.
    void stop();

    /// While it emits or any particle may still be alive.
    bool isPlaying() const;

    /// Seconds from `play` until the last particle is gone, when it does not loop.
    float duration() const;

    void draw(Painter& painter) override;
    Box bounds() const override;

private:
    void onEnable() override;
    void onDisable() override { startTime.reset(); }
    double clock() const;
    float longestLife() const { return life.x > life.y ? life.x : life.y; }
    void drawBursts(Painter& painter, double elapsed) const;
    void drawStream(Painter& painter, double elapsed) const;
    void drawParticle(Painter& painter, std::uint32_t number, float age) const;

    // docs/engine.md gives the units. A Vec2 other than `area` and `gravity` is a range to pick from.
    std::vector<Sprite> sprites;
    int burst = 0;
    float rate = 0;
    float emitSeconds = 1;
    bool loop = false;
    Vec2 life{1};
    Vec2 speed{100};
    float angle = 90;
    float spread = 360;
    Vec2 area{0};
    Vec2 gravity{0};
    Vec2 size{1};
    float endSize = 1;
    Vec2 spin{0};
    std::vector<Color> colors;
    Vec2 fade{0, 0.4f};
    Blend blend = Blend::Normal;
    bool playOnEnable = true;
    bool unscaled = false;

    std::optional<double> startTime;
    double emitUntil = 0;  ///< seconds after the start
    std::uint32_t seed = 0;
};

}  // namespace engine
