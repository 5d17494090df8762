/*
 * Checks easing, curves and tweens by the values they hand back. The fixture's tween writes each
 * value into a field and counts its completions, while the tests change the time scale, hide or
 * destroy the owner and let the world run on.
 */
#include "engine/anim/curve.h"
#include "engine/anim/tween.h"
#include "engine/space/collider.h"
#include "support/world_test.h"

namespace engine {
namespace {

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const char* name : {"linear", "smooth", "in", "out", "back", "bounce"}) {
        // Starting from 0 makes the first round check the start value; after that each thousandth
        // may change the share by at most 0.01.
        float last = 0;
        for (int i = 0; i <= 1000; ++i) {
            const float share = eased(easeNamed(name), static_cast<float>(i) / 1000);
            ASSERT_NEAR(share, last, 0.01) << name << " at " << i;
            last = share;
        }
        EXPECT_EQ(last, 1) << name;
    }
}

TEST(Curve, PassesThroughItsKeysAndIsLevelOutsideThem) {
    const Curve curve{{{1, 2}, {2, 6}, {4, 0}}, false};
    // Straight lines join the keys: 1.25 is a quarter of the way from 2 to 6, hence 3.
    for (const Vec2 point : {Vec2(0, 2), Vec2(1.25f, 3), Vec2(2, 6), Vec2(3, 3), Vec2(9, 0)}) {
        EXPECT_FLOAT_EQ(curve.evaluate(point.x), point.y);
    }
}

class Tweening : public support::WorldTest {
protected:
    Tween start() {
        return tween(owner, 10.0f, 0.1f, 1, [this](float now) { value = now; }).onComplete([this] { ++completions; });
    }

    Component& owner = sceneRoot().addChild("Owner").add<Collider>();
    float value = 0;
    int completions = 0;
};

TEST_F(Tweening, WaitsInAPauseGoesOnWhileHiddenAndEndsExactly) {
    const Tween running = start();
    setTimeScale(0);
    run(2);
    EXPECT_EQ(value, 10);

    setTimeScale(1);
    owner.object().setActive(false);
    run(0.5f);
    EXPECT_NEAR(value, 5.05, 0.001);
    run(2);
    // Compared exactly, so the last value must be the end value itself and not a sum with a
    // rounding error.
    EXPECT_EQ(value, 0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(running.isRunning());
}

TEST_F(Tweening, StoppingOrLosingTheOwnerEndsItWithoutCompletion) {
    start().stop();
    run(2);
    start();
    owner.object().destroyNow();
    run(2);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, ACompletionMayStartAnother) {
    setTimeScale(0);
    // This onComplete replaces the counting one, so only the second tween is counted; 2.1 seconds
    // hold both one-second runs.
    start().unscaled().onComplete([this] { start().unscaled(); });
    run(2.1f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
