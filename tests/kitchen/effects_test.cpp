/*
 * Checks small visual helpers in a bare world without a kitchen: the pool of reusable effects, a
 * one-off spinning effect and the slider for holding a button. The objects are built from short
 * JSON scenes, and time is stepped by hand.
 */
#include "engine/ui/slider.h"
#include "kitchen/bars/tap_and_hold_progress_bar.h"
#include "kitchen/effects/effect.h"
#include "kitchen/effects/vfx_controller.h"
#include "support/world_test.h"

namespace zestora {

namespace {

using EffectsPool = support::WorldTest;

TEST_F(EffectsPool, RunsDryAndHandsBackTheLongestFreeFirst) {
    engine::buildObject(R"({
        "name": "Pool",
        "components": {"ckVFXController": {"vfxObjectTemplates": [{"vfxTemplate": "Puff", "amountToPool": 2}]}},
        "children": [{"name": "Puff", "active": false, "components": {"ckEffect": {"useStaticTime": true}}}]
    })");
    step();
    const auto take = [] { return ckVFXController::PlayEffects("Puff", {}); };
    const auto first = take();
    const auto second = take();
    EXPECT_FALSE(take());
    EXPECT_FALSE(ckVFXController::PlayEffects("Unknown", {}));

    // Resetting twice must free the object once. A double entry would show up at the end, where
    // the pool of two has to run dry after two takes.
    second->get<ckEffect>().Reset();
    second->get<ckEffect>().Reset();
    engine::setTimeScale(0);
    // With the time scale at 0 the effect's life stands still, so three seconds do not end it.
    run(3);
    EXPECT_TRUE(first->isActiveSelf());
    engine::setTimeScale(1);
    run(1.2f);
    // The second was freed by hand before the first ran out, so it is first in line.
    EXPECT_EQ(take(), second);
    EXPECT_EQ(take(), first);
    EXPECT_FALSE(take());
}

using Props = support::WorldTest;

TEST_F(Props, AOneOffEffectSpinsUntilItDestroysItself) {
    const engine::Ref<engine::Object> spark = engine::buildObject(R"({
        "name": "Spark", "components": {"ckVFXRotate": {"rotateZ": 30, "speed": 2}, "ckDestroyEffects": {}}
    })");
    run(1);
    // 30 degrees at speed 2 make 60 degrees in one second.
    EXPECT_NEAR(spark->localRotation.z, 60, 2);

    // It draws nothing, so it is never in view.
    spark->get<ckVFXRotate>().doRendererCheck = true;
    run(0.4f);
    // Out of view it no longer turns, but its life runs on: it is there after 1.4 seconds and gone
    // by 1.6.
    EXPECT_NEAR(spark->localRotation.z, 60, 2);
    run(0.2f);
    EXPECT_FALSE(spark);
}

TEST_F(Props, TheHoldSliderRisesWhileHeldAndSinksAfterATap) {
    auto& bar = engine::buildObject(R"({
        "name": "Bar", "rect": {}, "components": {"Slider": {}, "TapAndHoldProgressBar": {"TSlider": "."}}
    })")
                    .get<TapAndHoldProgressBar>();
    bar.StartProgressBar();
    // Released at once, the slider still rises a little, to 0.18 after four frames, before it
    // sinks back.
    bar.StopPregressBar();
    stepFrames(4);
    EXPECT_NEAR(bar.TSlider->value(), 0.18f, 0.001f);
    stepFrames(15);
    EXPECT_EQ(bar.TSlider->value(), 0);

    bar.StartProgressBar();
    run(1);
    EXPECT_EQ(bar.TSlider->value(), 1);
    bar.StopPregressBar();
    run(1);
    EXPECT_EQ(bar.TSlider->value(), 0);
}

}  // namespace

}  // namespace zestora
