/*
 * Drives the interface widgets with simulated fingers, wheel and typing and checks what they do.
 * Each test builds its widgets from JSON under one canvas, sends input at points given from the
 * canvas centre, and steps the world so that the input is handled. Two small components record
 * what reaches them: one writes pointer events into a string, the other counts presses of an
 * immediate mode button. Tests that stop the time scale show that pointer handling and scrolling
 * go on in a pause.
 */
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/ui/gui.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/survey.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "support/world_test.h"

namespace {

using namespace engine;

/// Writes down what the pointer does, and refuses presses left of `leftEdge`.
class PointerDiary final : public Component, public PointerHandler, public PressFilter {
public:
    void onPointerEnter(const Pointer&) override { entries += "enter "; }
    void onPointerDown(const Pointer&) override { entries += "down "; }
    // A press that something else takes over ends with "cancel" in place of "up", which lets the
    // tests tell a drag from a release.
    void onPointerUp(const Pointer& pointer) override { entries += pointer.cancelled ? "cancel " : "up "; }
    void onPointerClick(const Pointer&) override { entries += "click "; }
    void onPointerExit(const Pointer&) override { entries += "exit "; }
    bool acceptsPress(Vec2 local) override { return local.x > leftEdge; }

    std::string entries;
    float leftEdge = -1000;
};
ENGINE_COMPONENT(PointerDiary);

class GuiCounter final : public Component, public GuiHandler {
public:
    // Runs again for each pass of the interface, so the button has to report a tap just once for
    // the count to be right.
    void onGui() override { presses += gui::button({10, 10}, {50, 50}, "More") ? 1 : 0; }

    int presses = 0;
};
ENGINE_COMPONENT(GuiCounter);

/// A canvas unit is a pixel here.
class Widgets : public support::WorldTest {
protected:
    static constexpr int finger = 7;

    Object& add(std::string_view json) { return buildObject(json, canvas); }
    // Turns an offset from the canvas centre, with y upwards, into screen pixels with y downwards:
    // at(100, 50) is (740, 310).
    static Vec2 at(float x, float y) { return {640 + x, 360 - y}; }
    static Vec2 placeOf(const Object& object) { return worldToScreen().apply(object.worldBox()).centre(); }

    // Presses, moves in equal parts with one step for each, and releases. Fewer frames make a
    // faster finger; resting frames hold it still before the release, so that no speed is left for
    // a flick.
    void drag(Vec2 from, Vec2 to, int frames = 10, int restingFrames = 0) {
        input().press(finger, from);
        step();
        for (int frame = 1; frame <= frames; ++frame) {
            input().move(finger, lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            step();
        }
        stepFrames(restingFrames);
        input().release(finger, to);
        step();
    }

    /// Ten cards of 200 in a window of 400.
    ScrollView& addList() {
        // The cards make up 2000 units, so the offset runs from 0 to 2000 - 400 = 1600. At offset
        // 0 the content starts at the window's left edge, x = -200 from the centre.
        return add(R"({"rect": {"size": [400, 100]}, "components": {"ScrollView": {"content": "Cards"}}, "children": [
            {"name": "Cards", "rect": {"anchor": "left", "pivot": [0, 0.5]},
             "components": {"GridLayout": {"cellSize": [200, 100], "rows": 1}, "SizeFitter": {}},
             "children": [{"name": "Card${i}", "repeat": 10, "rect": {},
                           "components": {"Button": {}, "PointerDiary": {}, "Text": {"text": "<b>No. ${n}</b>"}}}]}]})")
            .get<ScrollView>();
    }

    Object& canvas = buildObject(R"({"components": {"Canvas": {"referenceResolution": [1280, 720]}}})");
};

TEST_F(Widgets, APressIsAClickOnlyIfItEndsWhereItBegan) {
    auto& diary =
        add(R"({"rect": {"size": [100, 100]}, "components": {"Image": {}, "PointerDiary": {}}})").get<PointerDiary>();
    setTimeScale(0);
    // The box reaches 50 to each side, so 40 is still inside it and 200 is not.
    drag(at(0, 0), at(40, 0));
    // Emptying the diary here keeps the next drag's entries apart.
    EXPECT_EQ(std::exchange(diary.entries, ""), "enter down up click exit ");
    drag(at(0, 0), at(200, 0));
    EXPECT_EQ(std::exchange(diary.entries, ""), "enter down exit up ");
    drag(at(200, 0), at(0, 0));
    // The press began outside, so passing over the box brings neither a down nor an up.
    EXPECT_EQ(diary.entries, "enter exit ");
}

TEST_F(Widgets, OnlyPressTakersCoverAButton) {
    const Object& button = add(R"({"rect": {"size": [100, 100]}, "components": {"Button": {}}})");
    // Each set of components is laid over the button in turn, and the flag tells whether it takes
    // the press. Neither a clear colour nor a button that is not interactable lets presses
    // through, while a disabled image does.
    const std::pair<const char*, bool> covers[] = {
        {R"({"Image": {}, "Text": {"text": "Hello"}})", false},
        {R"({"Image": {"takesPresses": true, "color": "clear"}})", true},
        {R"({"Image": {"takesPresses": true, "enabled": false}})", false},
        {R"({"Button": {"interactable": false}})", true},
        {R"({"Button": {}, "Opacity": {"blocksPresses": false}})", false},
        {R"({"Button": {}, "Layer": {"order": 0}})", false},
        {R"({"Slider": {}, "Image": {}})", false},
        {R"({"PointerArea": {}})", true},
        {R"({"HoleMask": {}})", true},
    };
    for (const auto& [components, takesIt] : covers) {
        Object& cover = add(std::string(R"({"rect": "fill", "components": )") + components + "}");
        EXPECT_EQ(objectAt(at(0, 0)), takesIt ? &cover : &button) << components;
        // Has to go before the next round, or this cover would still lie over the button.
        cover.destroyNow();
    }

    Object& filtered = add(R"({"rect": "fill", "components": {"Image": {}, "PointerDiary": {}}})");
    // From here on the filter accepts only a local x above 0; a refused press goes to the button
    // beneath.
    filtered.get<PointerDiary>().leftEdge = 0;
    EXPECT_EQ(objectAt(at(10, 0)), &filtered);
    EXPECT_EQ(objectAt(at(-10, 0)), &button);
    filtered.localScale = Vec3(0);
    EXPECT_EQ(objectAt(at(10, 0)), &button);
}

TEST_F(Widgets, PressesPassThroughActiveHoles) {
    Object& mask = add(R"({"rect": "fill", "components": {"HoleMask": {"roundHoles": ["Hole"]}},
                           "children": [{"name": "Hole", "rect": {"at": [100, 50], "size": [100, 100]}}]})");
    // The hole is a circle of radius 50 around (100, 50). This point is 45 from its centre and so
    // inside; the next is 45 off both ways, about 64 in all, and so outside the circle though
    // within its square.
    EXPECT_FALSE(objectAt(at(145, 50)));
    EXPECT_EQ(objectAt(at(145, 95)), &mask);
    mask.child(0).setActive(false);
    EXPECT_EQ(objectAt(at(100, 50)), &mask);
}

TEST_F(Widgets, AButtonInADisabledCardWorksAndItsListenersHearAClickThatHidesIt) {
    // The custom raw string delimiter is needed because the calls in the JSON end in )" and would
    // close a plain one.
    Object& card = add(R"json({"name": "Card", "rect": {"size": [300, 300]},
        "components": {"Button": {"interactable": false, "onClick": [".setActive(false)"]}},
        "children": [{"rect": {"size": [50, 50]}, "components": {"Button": {"onClick": ["Card.setActive(false)"]}}}]})json");
    auto& inner = card.child(0).get<Button>();
    tap(at(100, 100));
    EXPECT_TRUE(card.isActiveSelf());

    bool wasShownWhenHeard = true;
    // The call from the JSON hides the card before this listener runs, yet the listener must still
    // be told.
    inner.clicked.subscribe(inner, [&] { wasShownWhenHeard = card.isActiveSelf(); });
    tap(at(0, 0));
    EXPECT_FALSE(wasShownWhenHeard);
    EXPECT_EQ(Button::lastPressed(), &inner);
}

TEST_F(Widgets, ASecondFingerPressesNothing) {
    auto& left = add(R"({"rect": {"at": [-100, 0], "size": [90, 90]}, "components": {"Toggle": {}}})").get<Toggle>();
    auto& right = add(R"({"rect": {"at": [100, 0], "size": [90, 90]}, "components": {"Toggle": {}}})").get<Toggle>();
    // All four events arrive within one frame. The first finger's press and release must still
    // count, and the second finger stays without effect even after the first has lifted.
    input().press(1, at(-100, 0));
    input().press(2, at(100, 0));
    input().release(1, at(-100, 0));
    input().release(2, at(100, 0));
    stepFrames(5);
    EXPECT_TRUE(left.isOn());
    EXPECT_FALSE(right.isOn());
}

TEST_F(Widgets, ASliderMovesItsFillAndHandleAsItIsSetOrDragged) {
    Object& bar = add(R"({"rect": {"size": [200, 20]}, "components": {"Slider":
        {"maxValue": 10, "wholeNumbers": true, "interactable": true, "fill": "Fill", "handle": "Handle"}},
        "children": [{"name": "Fill", "rect": "fill"}, {"name": "Handle", "rect": {"size": [20, 20]}}]})");
    auto& slider = bar.get<Slider>();
    // Held to the maximum of 10, which puts the handle's centre at the bar's right end, 100 from
    // the middle.
    slider.setValue(99);
    EXPECT_EQ(slider.value(), 10);
    EXPECT_NEAR(placeOf(bar.child(1)).x, at(100, 0).x, 0.01f);

    // The finger ends far off the bar, and the slider still follows its x. At -42 it is 58 of 200
    // along, which is 2.9 of 10 and becomes 3 as a whole number; the fill is then 3 / 10 of 200,
    // or 60 wide.
    drag(at(90, 0), at(-42, 200));
    EXPECT_EQ(slider.value(), 3);
    EXPECT_NEAR(bar.child(0).size().x, 60, 0.01f);
}

TEST_F(Widgets, AGridSkipsHiddenChildrenAndItsFitterFollows) {
    Object& grid = add(R"({"rect": {}, "components": {
        "GridLayout": {"cellSize": [100, 50], "spacing": [10, 10], "columns": 2}, "SizeFitter": {"padding": [5, 5]}},
        "children": [{"repeat": 5, "rect": {}}]})");
    // Five children in two columns need three rows: 2 * 100 + 10 + 2 * 5 = 220 wide and 3 * 50 + 2
    // * 10 + 2 * 5 = 180 high.
    EXPECT_EQ(grid.size(), Vec2(220, 180));
    grid.child(1).setActive(false);
    // The layout follows a hidden child with the next step. Four children need two rows, and child
    // 2 moves up into the cell that child 1 left.
    step();
    EXPECT_EQ(grid.size(), Vec2(220, 120));
    EXPECT_LT(distance(placeOf(grid.child(2)), at(55, 30)), 0.01f);
    EXPECT_LT(distance(placeOf(grid.child(3)), at(-55, -30)), 0.01f);
}

TEST_F(Widgets, ADragCancelsThePressThenCoastsAndStaysWithinTheContent) {
    ScrollView& list = addList();
    setTimeScale(0);
    drag(at(150, 0), at(50, 0));
    // Scrolling takes the press away from the card under the finger, so the card gets no click.
    EXPECT_EQ(list.content->child(1).get<PointerDiary>().entries, "enter down cancel exit ");
    EXPECT_NEAR(list.offset().x, 100, 10);
    run(3);
    // More than the 100 units of the drag itself, so the list went on after the release and then
    // came to rest.
    EXPECT_GT(list.offset().x, 150);
    EXPECT_FALSE(list.isMoving());

    // Pulls far beyond the start; the list has to come back to 0.
    drag(at(-150, 0), at(600, 0));
    run(3);
    EXPECT_NEAR(list.offset().x, 0, 0.01f);

    list.locked = true;
    drag(at(150, 0), at(-150, 0));
    input().scroll(-1);
    run(1);
    EXPECT_NEAR(list.offset().x, 0, 0.01f);

    list.locked = false;
    // Far more than the content holds, so the offset must end at its limit of 1600.
    input().scroll(-100);
    run(2);
    EXPECT_NEAR(list.offset().x, 1600, 0.01f);
}

TEST_F(Widgets, APagedViewTurnsOnAFlickOrPastHalfWay) {
    ScrollView& list = addList();
    list.paged = true;
    int changes = 0;
    list.pageChanged.subscribe(list, [&changes] { ++changes; });
    EXPECT_EQ(list.pageCount(), 5);

    const auto expectPage = [&](int page) {
        // Gives the list time to settle on a page before its place is compared.
        run(1.5f);
        EXPECT_EQ(list.page(), page);
        EXPECT_NEAR(list.offset().x, 400.0f * static_cast<float>(page), 0.01f);
    };
    // Slow, and 100 is less than half a page of 400, so the list returns. The next drag is as long
    // but ends in motion and turns the page; the third rests but covers 250, which is past the
    // half.
    drag(at(150, 0), at(50, 0), 10, 30);
    expectPage(0);
    drag(at(150, 0), at(50, 0), 5);
    expectPage(1);
    drag(at(150, 0), at(-100, 0), 10, 30);
    expectPage(2);
    list.scrollToPage(99);
    expectPage(4);
    // One change each for pages 1, 2 and 4. Falling back to page 0 is not counted, and the jump
    // from 2 to 4 counts once.
    EXPECT_EQ(changes, 3);
}

TEST_F(Widgets, WhatIsScrolledAwayIsNeitherListedNorPressed) {
    ScrollView& list = addList();
    // Card 5 spans 1000 to 1200, so the window shows 900 to 1300: that card whole and half of each
    // neighbour.
    list.centreOn(list.content->child(5));
    ASSERT_EQ(visibleTexts().size(), 3U);
    // The texts are numbered from one and the children from zero, and the listed text has lost its
    // markup.
    EXPECT_EQ(visibleTexts()[1].text, "No. 6");
    ASSERT_EQ(pressableObjects().size(), 3U);
    for (const Pressable& card : pressableObjects()) {
        // Holds for the two half-hidden cards as well, so a listed box has its centre where a
        // press reaches the card.
        EXPECT_EQ(handlerAt(card.box.centre()), card.object);
    }
    EXPECT_FALSE(objectAt(at(250, 0)));
}

TEST_F(Widgets, ATextFieldTakesTypingOnlyWhileFocused) {
    auto& field =
        add(R"({"rect": {"size": [200, 40]}, "components": {"TextField": {"characterLimit": 3}}})").get<TextField>();
    // Typed before the field has the focus, so it must neither arrive now nor be kept until the
    // tap.
    input().type("no");
    tap(at(0, 0));
    // The backspace removes the whole é although it takes two bytes in UTF-8. The limit counts
    // characters too: "añb" is three characters in four bytes, and the c no longer fits.
    input().type("aé\bñbc");
    step();
    tap(at(0, 200));
    input().type("\b");
    step();
    EXPECT_EQ(field.text(), "añb");
}

TEST_F(Widgets, ImmediateModeButtonsTakeRealTapsFromTheInterfaceBehind) {
    auto& behind = add(R"({"rect": "fill", "components": {"Toggle": {}}})").get<Toggle>();
    auto& counter = add(R"({"components": {"GuiCounter": {}}})").get<GuiCounter>();
    // The button is known only once onGui has run, so frames have to pass before it can be looked
    // up.
    stepFrames(2);
    tap(gui::buttons().at(0).box.centre());
    EXPECT_EQ(counter.presses, 1);
    EXPECT_FALSE(behind.isOn());

    counter.setEnabled(false);
    step();
    // The same place as before, inside the 10 to 60 square; with the counter disabled the tap
    // reaches the toggle.
    tap({30, 30});
    EXPECT_EQ(counter.presses, 1);
    EXPECT_TRUE(behind.isOn());
}

}  // namespace
