/*
 * Drives the Animator through clips read from JSON and checks the poses, the events and the errors
 * for broken files. The fixture writes two clip files, one extending the other, and builds a card
 * with one child panel whose authored values differ from the defaults. Tests start clips by
 * trigger or by name, let frames pass, and then read the panel's properties and the cues that clip
 * events have recorded on the card.
 */
#include "engine/anim/animator.h"
#include "engine/draw/layer.h"
#include "engine/ui/image.h"
#include "support/own_data_test.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Makes clip events visible to the tests. An event such as ".note(shown)" reaches note() through
// the operation registered in expose(), and the argument is appended, so the list shows both which
// events were raised and in what order.
class CueSheet final : public Component {
public:
    static void expose(Operations<CueSheet>& operation) { operation("note", &CueSheet::note); }
    void note(const std::string& cue) { cues.push_back(cue); }

    std::vector<std::string> cues;
};
ENGINE_COMPONENT(CueSheet);

class Animating : public support::OwnDataTest {
protected:
    // The card's file inherits "In" and the trigger table from the base but replaces the nine
    // second "Out" with one of 0.2 seconds. The events of "In" are listed with the later one
    // first, so their order in the file cannot decide when they are raised. The base must be
    // written before the card is built, since the card's clips extend it.
    Animating() {
        writeData("animators/base.json", R"j({"triggers": {"Open": "In"}, "clips": {
            "In": {"length": 0.5, "events": [[0.5, ".note(shown)"], [0, ".note(begun)"]], "tracks": {
                ".": {"alpha": [[0, 0], [0.5, 1]]},
                "Panel": {"scale": [[0, 0.5], [0.5, 1.5, "linear"]], "x": [[0, -100], [0.5, 0]]}}},
            "Out": {"length": 9}}})j");
        writeData("animators/card.json", R"j({"extends": "base", "default": "Idle", "clips": {
            "Idle": {"length": 1, "loop": true, "events": [[1, ".note(lap)"]],
                     "tracks": {"Panel": {"y": [[0, 0], [1, 60, "linear"]]}}},
            "Flash": {"length": 0.2, "next": "Idle", "tracks": {"Panel": {
                "color": [[0, "red"]], "fill": [[0, 0.25]], "width": [[0, 7]], "active": [[0, true], [0.1, false]],
                "sprite": [[0, "effects/particles/star"]]}}},
            "Out": {"length": 0.2, "next": "Idle", "events": [[0.1, ".setActive(false)"], [0.1, ".note(late)"]],
                    "tracks": {".": {"alpha": [[0, 0.5]]}}}}})j");
        card =
            buildObject(R"({"name": "Card", "rect": {}, "components": {"Animator": {"clips": "card"}, "CueSheet": {}},
            "children": [{"name": "Panel", "scale": 2, "rect": {"at": [10, 20], "size": [30, 30]},
                          "components": {"Image": {}}}]})");
    }

    Animator& animator() const { return card->get<Animator>(); }
    Object& panel() const { return card->child(0); }
    const std::vector<std::string>& cues() const { return card->get<CueSheet>().cues; }

    Ref<Object> card;
};

TEST_F(Animating, PosesAtOnceRelativeToTheAuthoredValuesAndHoldsTheLastPose) {
    animator().setTrigger("Open");
    // Scale keys multiply the authored value and position keys add to it: 0.5 * 2 = 1 for the
    // scale, and 10 - 100 = -90 for x. The pose is there before any frame has passed.
    EXPECT_EQ(panel().localScale.x, 1);
    EXPECT_EQ(panel().rect().anchoredPosition, Vec2(-90, 20));
    EXPECT_EQ(card->get<Opacity>().alpha, 0);

    // Fifteen frames are half of the 0.5 second clip. The scale is keyed linearly, so it stands at
    // factor 1, which gives 2; x has no such key and would not tell the halfway value so plainly.
    stepFrames(15);
    EXPECT_NEAR(panel().localScale.y, 2, 1e-4);
    EXPECT_THAT(cues(), ElementsAre("begun"));
    stepFrames(15);
    EXPECT_THAT(cues(), ElementsAre("begun", "shown"));
    run(1);
    EXPECT_EQ(panel().localScale.x, 3);
    EXPECT_EQ(animator().currentClip(), "In");
    EXPECT_FALSE(animator().isPlaying());
    EXPECT_EQ(cues().size(), 2);
}

TEST_F(Animating, WhatTheNextClipDoesNotKeyReturnsToItsAuthoredValue) {
    const Image& image = panel().get<Image>();
    animator().play("Flash");
    run(0.15f);
    EXPECT_EQ(image.color, Color::parse("red"));
    EXPECT_EQ(image.sprite.name(), "effects/particles/star");
    EXPECT_EQ(image.fillAmount, 0.25f);
    EXPECT_EQ(panel().size().x, 7);
    EXPECT_FALSE(panel().isActiveSelf());

    // This passes the end of "Flash" at 0.2 seconds and goes on to "Idle", which keys only y. Each
    // property that "Flash" had changed must therefore be put back, including the panel's active
    // state.
    run(0.1f);
    EXPECT_EQ(animator().currentClip(), "Idle");
    EXPECT_EQ(image.color, Color{});
    EXPECT_FALSE(image.sprite);
    EXPECT_EQ(image.fillAmount, 1);
    EXPECT_EQ(panel().size().x, 30);
    EXPECT_TRUE(panel().isActiveSelf());
}

TEST_F(Animating, ALoopFollowsAnObjectThatIsMovedAndRaisesItsEventsEachLap) {
    run(0.25f);
    // The new position becomes the base of the movement. After 2.5 seconds in all the third lap is
    // half done, which adds 30 of its 60 units: 500 + 30 = 530. The two finished laps account for
    // the two cues.
    panel().rect().anchoredPosition.y = 500;
    run(2.25f);
    EXPECT_NEAR(panel().rect().anchoredPosition.y, 530, 0.01);
    EXPECT_THAT(cues(), ElementsAre("lap", "lap"));
}

TEST_F(Animating, AnEventMayHideTheObjectWhichComesBackInItsDefaultState) {
    animator().setTrigger("Out");
    run(1);
    EXPECT_FALSE(card->isActiveSelf());
    // Both events of "Out" fall at 0.1 seconds. Once the first has hidden the card, the second
    // must not be raised any more.
    EXPECT_TRUE(cues().empty());

    // A trigger set while the object is inactive is dropped, so the card returns in "Idle". The
    // next test shows the contrast: a trigger given to a disabled animator is kept.
    animator().setTrigger("Open");
    card->setActive(true);
    animator().setTrigger("Unknown");
    EXPECT_EQ(animator().currentClip(), "Idle");
    EXPECT_EQ(card->get<Opacity>().alpha, 1);
}

TEST_F(Animating, ATriggerWaitsForADisabledAnimatorAndOnlyUnscaledOnesPlayInAPause) {
    animator().setEnabled(false);
    animator().setTrigger("In");
    setTimeScale(0);
    step();
    animator().setEnabled(true);
    run(1);
    EXPECT_EQ(animator().currentClip(), "In");
    // The clip has been entered, but with the time standing still not even its event at time 0 is
    // raised.
    EXPECT_TRUE(cues().empty());

    animator().unscaled = true;
    run(animator().clipLength("In"));
    EXPECT_THAT(cues(), ElementsAre("begun", "shown"));
}

TEST_F(Animating, ACopyTakenInMidClipAnimatesItsOwnObjectsFromTheAuthoredValues) {
    animator().play("In");
    Object& copy = card->clone();
    card->setActive(false);
    // The original stands at 0.5 * 2 = 1 when it is copied. The copy must start from the authored
    // 2, or its own clip would multiply a scale that is already animated.
    EXPECT_EQ(copy.child(0).localScale.x, 2);

    copy.get<Animator>().play("In");
    run(1);
    EXPECT_EQ(copy.child(0).localScale.x, 3);
    EXPECT_EQ(copy.get<CueSheet>().cues.size(), 2);
    EXPECT_EQ(panel().localScale.x, 1);
    EXPECT_TRUE(cues().empty());
}

TEST_F(Animating, BrokenFilesFailTheLoad) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("tracks": {"Nobody": {"x": [[0, 1]]}})", "Nobody: there is no such child"},
        {R"("tracks": {".": {"size": [[0, 1]]}})", "size: unknown property"},
        {R"("tracks": {".": {"fill": [[0, 1]]}})", "Image"},
        {R"("tracks": {".": {"x": [[1, 1], [0, 0]]}})", "order of time"},
        {R"("tracks": {".": {"x": [[0, 1, "wobble"]]}})", "wobble"},
        {R"("events": [[0, ".Explode"]])", "Explode"},
        {R"("events": [[2, ".note"]])", "outside the clip"},
        {R"("next": "Nowhere")", "Nowhere"},
        {R"("lenght": 2)", "lenght: unknown member"},
    };
    int number = 0;
    for (const auto& [member, message] : cases) {
        // Each case has a file of its own, and the error has to name that file as well as the
        // fault.
        const std::string name = "broken" + std::to_string(++number);
        writeData("animators/" + name + ".json", R"({"clips": {"In": {"length": 1, )" + member + "}}}");
        const std::string error = loadError(R"({"name": "A", "components": {"Animator": {"clips": ")" + name + "\"}}}");
        EXPECT_THAT(error, HasSubstr(name + ".json"));
        EXPECT_THAT(error, HasSubstr(message));
    }
}

}  // namespace
}  // namespace engine
