/*
 * Plays small skeletons written as data files and checks where the hand bone ends up, which
 * animations report a start or an end, and which faults in the data are named. The fixture writes
 * the files, builds a cook from them and gathers the notices that the tests compare. A last test
 * runs the same file check without writing any data of its own.
 */
#include "engine/anim/check.h"
#include "engine/anim/skeleton.h"
#include "support/own_data_test.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Compares x and y only, so a position with a z fits as well.
MATCHER_P2(IsAt, x, y, "") {
    return distance(Vec2(arg), Vec2(x, y)) < 0.001f;
}

class Skeletons : public support::OwnDataTest {
protected:
    // A hundred units in a skeleton file make one in the world. With the cook at x 5, the arm at
    // (0, 200) and the hand 100 further right, the hand rests at (6, 2). The plain rig has its arm
    // at 0, which puts the hand at (6, 0).
    Skeletons() {
        writeData("skeletons/rig.json", R"({
            "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "at": [100, 0]}],
            "animations": {
                "rest": {"length": 0.5},
                "raised": {"length": 1, "bones": {"arm": {"rotation": [[0, 90]]}}},
                "reach": {"length": 1, "bones": {"hand": {"x": [[0, 0], [1, 100, "linear"]]}}},
                "reach_left": {"length": 1, "include": ["reach"], "mirror": true}}})");
        writeData("skeletons/cook.json", R"({"extends": "rig", "bones": [{"name": "arm", "at": [0, 200]}]})");
        cook = buildObject(R"({"name": "Cook", "position": [5, 0], "children": [
            {"name": "Front", "components": {"Skeleton": {"skeleton": "cook", "animation": "rest"}}},
            {"name": "Back", "active": false, "components": {"Skeleton": {"skeleton": "rig"}}},
            {"name": "Plate", "position": [0, 0, -1],
             "components": {"BoneFollower": {"bone": "hand", "skeletons": ["Front", "Back"]}}}]})");
        skeleton = cook->child(0).get<Skeleton>();
        // '+' marks a start and '-' a completed loop. Listening begins after the build, so no test
        // expects a "+rest".
        skeleton->started.subscribe([this](const std::string& name) { notices.push_back('+' + name); });
        skeleton->completed.subscribe([this](const std::string& name) { notices.push_back('-' + name); });
    }

    Ref<Object> cook;
    Ref<Skeleton> skeleton;
    std::vector<std::string> notices;
};

TEST_F(Skeletons, SettingThePlayingAnimationDoesNothingAndEachLoopCompletesOnce) {
    for (int frame = 0; frame < 150; ++frame) {
        skeleton->setAnimation("reach");
        step();
    }
    EXPECT_THAT(notices, ElementsAre("+reach", "-reach", "-reach"));
    // 150 steps are 2.5 s: two whole loops and half of a third, where the hand has moved 50 of its
    // 100 units, from 6 to 6.5.
    EXPECT_THAT(skeleton->bonePosition("hand"), IsAt(6.5f, 2));
}

TEST_F(Skeletons, TheQueueWaitsForTheEndOfALoopOrForItsDelay) {
    skeleton->addAnimation("raised", true);
    skeleton->addAnimation("reach", false, 0.25f);
    run(0.6f);
    EXPECT_EQ(skeleton->animationName(), "raised");
    run(3);
    // "raised" waits for "rest" to end its loop at 0.5 s. "reach" has a delay and cuts in before
    // "raised" completes, hence no "-raised". Not looping, it completes once and holds its last
    // pose, with the hand at 7.
    EXPECT_THAT(notices, ElementsAre("-rest", "+raised", "+reach", "-reach"));
    EXPECT_THAT(skeleton->bonePosition("hand"), IsAt(7, 2));

    // Having finished, the same animation does start over, and the hand is back at 6 at once.
    skeleton->setAnimation("reach", false);
    EXPECT_THAT(skeleton->bonePosition("hand"), IsAt(6, 2));
}

TEST_F(Skeletons, BlendsIntoANewAnimationAndClearingKeepsThePose) {
    step();
    skeleton->setAnimation("raised");
    // The blend begins from the old pose, so nothing has moved yet. Within 0.2 s the arm has
    // turned by 90 degrees and the hand stands above it, at (5, 3).
    EXPECT_THAT(skeleton->bonePosition("hand"), IsAt(6, 2));
    run(0.2f);
    EXPECT_THAT(skeleton->bonePosition("hand"), IsAt(5, 3));

    skeleton->setAnimation("reach_left");
    run(0.5f);
    skeleton->clear();
    run(2);
    // Halfway through, "reach" puts the hand 150 units from the arm. Mirrored, that is 1.5 to the
    // left of 5, and it stays there for the two seconds after clear.
    EXPECT_THAT(skeleton->bonePosition("hand"), IsAt(3.5f, 2));
    EXPECT_EQ(skeleton->animationName(), "");
}

TEST_F(Skeletons, AFollowerTakesTheBoneOfWhicheverSkeletonIsShown) {
    const Object& plate = cook->child(2);
    step();
    EXPECT_THAT(plate.position(), IsAt(6, 2));
    cook->child(0).setActive(false);
    cook->child(1).setActive(true);
    step();
    EXPECT_THAT(plate.position(), IsAt(6, 0));
    // The follower takes x and y from the bone and keeps its own depth.
    EXPECT_EQ(plate.position().z, -1);
}

TEST_F(Skeletons, BrokenDataIsNamed) {
    EXPECT_THAT(loadError(R"({"name": "A", "components": {"Skeleton": {"animation": "fly", "skeleton": "rig"}}})"),
                HasSubstr("no animation \"fly\""));

    writeData("skeletons/a.json", R"({"extends": "a"})");
    writeData("skeletons/b.json", R"({"animations": {"x": {"length": 1, "include": ["x"]}}})");
    writeData("skeletons/c.json", R"({"bones": [{"name": "hand", "parent": "arm"}, {"name": "arm"}]})");
    writeData("skeletons/d.json",
              R"({"extends": "rig", "slots": [{"name": "s", "bone": "arm", "picture": "no/such"}]})");
    // One complaint for each file from a to d, and none for the fixture's rig and cook. In c.json
    // both bones exist, but a parent must be listed before its child.
    EXPECT_THAT(checkAnimationFiles(), ElementsAre(HasSubstr("extend each other"), HasSubstr("include each other"),
                                                   HasSubstr("no bone \"arm\""), HasSubstr("no/such")));
}

using GameData = support::WorldTest;

TEST_F(GameData, EveryAnimatorAndSkeletonLoads) {
    EXPECT_THAT(checkAnimationFiles(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
