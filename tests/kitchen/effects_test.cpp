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

    second->get<ckEffect>().Reset();
    second->get<ckEffect>().Reset();
    engine::setTimeScale(0);
    run(3);
    EXPECT_TRUE(first->isActiveSelf());
    engine::setTimeScale(1);
    run(1.2f);
    EXPECT_EQ(take(), second);
    EXPECT_EQ(take(), first);
    EXPECT_FALSE(take());
}

}  // namespace

}  // namespace zestora
