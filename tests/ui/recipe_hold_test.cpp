/*
 * Holds the mouse on a customer's order and checks that the recipe screen opens only after half a
 * second.
 */
#include "engine/input/input.h"
#include "kitchen/recipe/food_process.h"
#include "support/floor_test.h"

namespace zestora {
namespace {

using RecipeHold = support::FloorTest;

TEST_F(RecipeHold, OpensAfterHalfASecondOnAnOrder) {
    enter();
    // The recipe screen is placed in the scene by hand, under a canvas built for it, before the
    // level starts.
    engine::Template("screens/food_process").instantiate(engine::buildObject(R"({"components": {"Canvas": {}}})"));
    startLevel(levelOf(1, {6}));
    awaitOrder();
    const engine::Vec2 bubble = engine::Camera::main()->worldToScreen(table().tableObject.root->position());
    // The short press comes first, while the screen is still closed. 0.4 seconds must leave it
    // closed and 0.6 must open it, and it has to stay open after the release.
    for (const float seconds : {0.4f, 0.6f}) {
        engine::input().press(engine::Input::mouse, bubble);
        run(seconds);
        engine::input().release(engine::Input::mouse, bubble);
        run(0.5f);
        EXPECT_EQ(UIFoodProcess::instance->root->isActiveSelf(), seconds > 0.5f);
    }
}

}  // namespace
}  // namespace zestora
