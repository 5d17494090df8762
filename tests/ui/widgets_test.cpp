/*
 * Builds small widget trees from JSON, drives them with presses, resizes and passing time, and
 * checks the state that results. The fixture gives each test its own camera and canvas, and most
 * widgets are built under that canvas. Delays are tested by letting time run to just before and
 * then past the moment they are due. The layout tests compare sizes and corners with figures that
 * follow from the shape of the screen or the cards.
 */
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/world_test.h"
#include "ui/framework/widgets/alpha_filters.h"
#include "ui/framework/widgets/animate.h"
#include "ui/framework/widgets/button_animate.h"
#include "ui/framework/widgets/progress_bar.h"
#include "ui/framework/widgets/scale_delta.h"
#include "ui/framework/widgets/viewport_handler.h"

namespace zestora {
namespace {

using engine::buildObject;
using engine::Vec2;

class MenuWidgets : public support::WorldTest {
protected:
    // The centre of a 1280 by 720 screen, where a button built without a position can be pressed.
    static constexpr Vec2 middle{640, 360};

    engine::Object& camera = buildObject(R"({"components": {"Camera": {"orthographicSize": 5.165}}})");
    engine::Object& canvas = buildObject(R"({"rect": {}, "components": {"Canvas": {}, "canvasScale": {}}})");
};

TEST_F(MenuWidgets, AButtonSwellsWhileHeldEvenInAPause) {
    auto& look = buildObject(R"({"template": "ui/button"})", canvas).get<UIButtonAnimate>();
    // Scaled time now stands still, so the swelling and shrinking below must run on unscaled time.
    engine::setTimeScale(0);
    engine::input().press(0, middle);
    run(0.4f);
    EXPECT_FLOAT_EQ(look.scale().x, 1.1f);
    engine::input().release(0, middle);
    run(0.4f);
    EXPECT_FLOAT_EQ(look.scale().x, 1);
}

TEST_F(MenuWidgets, OnlyAnInteractableButtonFiresItsDelayedActions) {
    auto& lamp = buildObject(R"({"name": "Lamp", "active": false})", canvas);
    auto& button = buildObject(R"json({"template": "ui/button", "components": {
        "Button": {"interactable": false}, "UIButtonAnimate": {"onClickEvents": ["Lamp.setActive(true)"]}}})json",
                               canvas);
    tap(middle);
    // As long as the whole wait after the second tap, so a lamp that is still off means the tap
    // was refused and not merely delayed.
    run(0.3f);
    EXPECT_FALSE(lamp.isActiveSelf());

    button.get<engine::Button>().interactable = true;
    tap(middle);
    // The action is due between 0.1 and 0.3 seconds after the tap: the lamp is off at the first
    // check and on at the second.
    run(0.1f);
    EXPECT_FALSE(lamp.isActiveSelf());
    run(0.2f);
    EXPECT_TRUE(lamp.isActiveSelf());
}

TEST_F(MenuWidgets, ARowOfButtonsPopsOnlyWhileItIsShown) {
    auto& row = buildObject(R"({"rect": {}, "components": {"UIAnimate": {"childs": ["Button"]}},
        "children": [{"template": "ui/button", "active": false}]})",
                            canvas);
    // The row starts active. The first pass asks for the pop and hides the row before any time
    // runs, so the button must stay off. The second asks while the row is hidden and then shows
    // it, and the button must come on.
    for (const bool shown : {false, true}) {
        row.get<UIAnimate>().PopButton();
        row.setActive(shown);
        run(0.6f);
        EXPECT_EQ(row.child(0).isActiveSelf(), shown);
    }
}

TEST_F(MenuWidgets, TheLoadingBarReportsOnce) {
    buildObject(
        R"({"template": "ui/progress_bar", "components": {"UIProgressbar": {"slider": ".", "timeToComplete": 2}}})",
        canvas);
    int reports = 0;
    UIProgressbar::onLoadingComplete.subscribe(canvas, [&reports] { ++reports; });
    run(1.9f);
    EXPECT_EQ(reports, 0);
    // Goes on to 2.9 seconds, well past the 2 that the bar takes, so that a repeated report would
    // be counted.
    run(1);
    EXPECT_EQ(reports, 1);
}

TEST_F(MenuWidgets, TheBackdropAndTheCanvasFitEveryScreen) {
    auto& backdrop = buildObject(
        R"({"components": {"SpriteRenderer": {"sprite": "menu/street"}, "UIBGScale": {"rootObject": ".", "spriteImage": "."}}})");
    const std::pair<Vec2, float> screensAndCanvasHeights[] = {
        {{1024, 768}, 600}, {{2340, 1080}, 540}, {{3440, 1080}, 540}};
    for (const auto& [pixels, canvasHeight] : screensAndCanvasHeights) {
        world.resize(pixels);
        step();
        const Vec2 spare =
            backdrop.toWorld().apply(backdrop.get<engine::Drawable>().bounds()).size() - engine::mainView().size();
        // A smaller spare of zero means that the backdrop just fits the view on one axis and
        // covers it on the other. A negative one would leave a gap.
        EXPECT_NEAR(std::min(spare.x, spare.y), 0, 0.01) << pixels.x;
        EXPECT_NEAR(canvas.size().y, canvasHeight, 0.1) << pixels.x;
    }
}

TEST_F(MenuWidgets, ARowIsAsWideAsItsShownCards) {
    auto& row = buildObject(R"({"rect": {}, "components": {"GridLayout": {"cellSize": [100, 50]}, "UIScaleDelta": {}},
        "children": [{"rect": {}, "repeat": 2}, {"rect": {}, "active": false}]})",
                            canvas);
    row.get<UIScaleDelta>().CalculateChild();
    // The two shown cards take 200 of the 240. The inactive one must add nothing, though it is a
    // child of the row too.
    EXPECT_EQ(row.size(), Vec2(240, 50));
}

TEST_F(MenuWidgets, AlphaFiltersLetPressesThroughClearPixels) {
    auto& wide = buildObject(R"({"rect": {"size": [960, 56]}, "components": {
        "Image": {"sprite": "ui/kit/button_green"}, "RaycastMask": {}, "AlphaRaycastFilter": {}}})",
                             canvas);
    auto& sliced = wide.get<RaycastMask>();
    auto& stretched = wide.get<AlphaRaycastFilter>();
    EXPECT_TRUE(sliced.acceptsPress({0, 0}));
    EXPECT_TRUE(stretched.acceptsPress({0, 0}));
    // The box reaches 480 to each side and 28 up and down, so these are two of its corners and a
    // point far outside.
    for (const engine::Vec2 corner : {engine::Vec2(480, 28), {-480, -28}, {2000, 500}}) {
        EXPECT_FALSE(sliced.acceptsPress(corner));
        EXPECT_FALSE(stretched.acceptsPress(corner));
    }

    // Past the rounded corner of the nine-slice, but within it when the picture is stretched evenly.
    EXPECT_TRUE(sliced.acceptsPress({-440, 22}));
    EXPECT_FALSE(stretched.acceptsPress({-440, 22}));
}

TEST_F(MenuWidgets, AViewportOfFixedWidthNamesItsCorners) {
    buildObject(
        R"({"position": [1, 2, 0], "components": {"Camera": {}, "ViewportHandler": {"UnitsSize": 16, "constraint": "Landscape"}}})");
    // A width of 16 puts the left edge at 1 - 8 = -7. On a 16:9 screen the height is 9, so the top
    // is at 2 + 4.5 = 6.5.
    EXPECT_NEAR(engine::distance(ViewportHandler::Instance->TopLeft(), engine::Vec3(-7, 6.5f, 0)), 0, 0.001);
}

}  // namespace
}  // namespace zestora
