/*
 * Drives a small world step by step and checks in what order components come to life, run and go,
 * and how objects are built, cloned, moved and replaced by a loaded scene. Probe writes its
 * lifecycle calls and pings into a diary shared by all probes, and a test compares what was
 * written since the diary was last taken. Notes left by the setup must therefore be taken first,
 * which startedProbe does for the tests that begin with a running probe. The last fixture loads
 * scenes from a folder of its own while the current scene goes on running.
 */
#include "engine/draw/layer.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using engine::Object;
using engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;

using Diary = std::vector<std::string>;

// Empties the diary as it hands it over, so the next check sees just what came after this one.
Diary takeDiary() {
    return std::exchange(engine::shared<Diary>(), {});
}

/// Writes down all that happens to it.
class Probe : public engine::Component {
public:
    // These names are the keys that scene data uses, as in "number": 7. A key that is not listed
    // here, such as "numbr", makes the build throw.
    static void describe(formats::Fields<Probe>& field) {
        field("number", &Probe::number);
        field("target", &Probe::target);
        field("others", &Probe::others);
        field("action", &Probe::action);
    }
    // The names by which data and invoke("Ping", 1) reach a method. "Card 2.Add(5)" finds Add here
    // and passes it 5; naming Add without an argument is refused.
    static void expose(engine::Operations<Probe>& operation) {
        operation("Ping", &Probe::Ping);
        operation("Add", &Probe::Add);
    }

    void Ping() { note("ping"); }
    void Add(int amount) { number += amount; }

    engine::Routine pingAfter(float seconds) {
        co_await engine::seconds(seconds);
        Ping();
    }
    // Waits first on the game clock, through pingAfter, and then on the real one, so a test can
    // stop the first without stopping the second. After destroyNow the routine still runs on to
    // its next co_await: "gone" is written, and "never" is not, because nothing resumes a routine
    // whose owner is destroyed.
    engine::Routine nested() {
        note("begin");
        co_await pingAfter(1);
        co_await engine::realSeconds(1);
        object().destroyNow();
        note("gone");
        co_await engine::nextFrame();
        note("never");
    }

    // One bell for all probes. A probe listens from onEnable on, so the order in which probes are
    // enabled is the order in which they hear it.
    static inline engine::Event<> bell;
    int number = 0;
    Ref<Object> target;
    std::vector<Ref<Probe>> others;
    engine::Action action;

private:
    void note(const char* what) { engine::shared<Diary>().push_back(object().name + " " + what); }
    void onCreate() override { note("create"); }
    void onEnable() override {
        note("enable");
        listen(bell, &Probe::Ping);
    }
    void start() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

ENGINE_COMPONENT(Probe);

class Scene : public support::WorldTest {
protected:
    // The step lets start run, and the notes of create, enable and start are then thrown away.
    // That empties the whole diary, including what other probes have written.
    Probe& startedProbe(const char* name) {
        auto& probe = engine::sceneRoot().addChild(name).add<Probe>();
        step();
        takeDiary();
        return probe;
    }
};

// The answer belongs to the class and not to the object: all three components sit on one object,
// yet Opacity is a Modifier and Image is not.
TEST_F(Scene, WhatAComponentIsBesidesItselfIsKeptForItsOwnClass) {
    Object& object = engine::sceneRoot().addChild("mixed");
    const Probe& probe = object.add<Probe>();
    const engine::Opacity& opacity = object.add<engine::Opacity>();
    const engine::Image& image = object.add<engine::Image>();
    for (int round = 0; round < 2; ++round) {  // the second round is answered from what the first learnt
        EXPECT_FALSE(engine::isA<engine::Modifier>(probe));
        EXPECT_TRUE(engine::isA<engine::Modifier>(opacity));
        EXPECT_FALSE(engine::isA<engine::Modifier>(image));
        EXPECT_FALSE(engine::isA<engine::PressTarget>(opacity));
        EXPECT_TRUE(engine::isA<engine::PressTarget>(image));  // a base that is not a component
        EXPECT_TRUE(engine::isA<engine::Drawable>(image));
        EXPECT_FALSE(engine::isA<engine::Drawable>(probe));
    }
}

TEST_F(Scene, CreatesAndEnablesEverythingBeforeAnyStart) {
    Object& top = engine::buildObject(R"({"name": "a", "components": {"Probe": {}}, "children": [
        {"name": "b", "components": {"Probe": {}}}, {"name": "c", "active": false, "components": {"Probe": {}}}]})");
    // Building alone creates and enables; start waits for a step. The inactive "c" is not even
    // created until it is first made active.
    step();
    EXPECT_THAT(takeDiary(), ElementsAre("a create", "a enable", "b create", "b enable", "a start", "b start"));

    top.findChild("c")->setActive(true);
    EXPECT_THAT(takeDiary(), ElementsAre("c create", "c enable"));
    step();
    EXPECT_THAT(takeDiary(), ElementsAre("c start"));
}

TEST_F(Scene, DestructionWaitsForTheFrameEndAndSparesLateChildren) {
    const Ref<Probe> probe = startedProbe("a");
    probe->object().destroy();
    // A second destroy before the frame ends adds nothing: the diary below holds one disable and
    // one destroy.
    probe->object().destroy();
    // Added after its parent was marked, this child outlives the parent. The parent's probe is
    // gone after the step, and reaching through its Ref throws instead of touching a dead object.
    const Ref<Object> late = probe->object().addChild("late");
    EXPECT_TRUE(probe);
    step();
    EXPECT_FALSE(probe);
    EXPECT_TRUE(late);
    EXPECT_THAT(takeDiary(), ElementsAre("a disable", "a destroy"));
    EXPECT_THROW(probe->Ping(), engine::Error);
}

TEST_F(Scene, RoutinesNestKeepTheirClocksAndMayDestroyTheirOwner) {
    Probe& probe = startedProbe("a");
    probe.startRoutine(probe.nested());
    EXPECT_THAT(takeDiary(), ElementsAre("a begin"));
    engine::setTimeScale(0);
    // Five seconds at time scale 0 bring the one-second wait no nearer. It then takes 60 steps of
    // a sixtieth of a second, so 59 write nothing and one more pings.
    run(5);
    engine::setTimeScale(1);
    stepFrames(59);
    EXPECT_THAT(takeDiary(), ElementsAre());
    step();
    EXPECT_THAT(takeDiary(), ElementsAre("a ping"));
    engine::setTimeScale(0);
    // The second wait counts real seconds, so it ends although game time stands still.
    run(2);
    EXPECT_THAT(takeDiary(), ElementsAre("a disable", "a destroy", "a gone"));
}

TEST_F(Scene, HidingEndsRoutinesButNotDelayedCalls) {
    Probe& probe = startedProbe("a");
    probe.startRoutine(probe.pingAfter(1));
    probe.invoke(&Probe::Ping, 1);
    probe.invoke("Ping", 1);
    // Ends the routine started above, while the two delayed calls stay due. Hence two pings after
    // a second and not three.
    probe.object().setActive(false);
    takeDiary();
    run(1);
    EXPECT_THAT(takeDiary(), ElementsAre("a ping", "a ping"));

    // First after 0.5 s, then once a second: pings at 0.5 and 1.5 fall within the two seconds. The
    // one due at 2.5 is cancelled.
    probe.invokeRepeating(&Probe::Ping, 0.5f, 1);
    run(2);
    probe.cancelInvoke(&Probe::Ping);
    run(2);
    EXPECT_THAT(takeDiary(), ElementsAre("a ping", "a ping"));
}

TEST_F(Scene, ARaiseWalksASnapshotSkipsTheDestroyedAndSurvivesAThrow) {
    Probe& first = startedProbe("first");
    Ref<Probe> doomed;
    Ref<Probe> disabled;
    // Captures the two Refs by reference, as they are filled in only after this subscription.
    // Taking the diary here drops the ping of "first" and the notes of the destroying and
    // disabling, so what is left was written after the throw.
    Probe::bell.subscribe(first, [&] {
        doomed->object().destroyNow();
        disabled->setEnabled(false);
        takeDiary();
        throw engine::Error("on purpose");
    });
    // These two must come after the subscription above, so that their turn comes after the handler
    // that throws. The destroyed one is then skipped, while the disabled one is still called,
    // being in the snapshot already.
    doomed = startedProbe("doomed");
    disabled = startedProbe("disabled");
    Probe::bell.raise();
    EXPECT_THAT(takeDiary(), ElementsAre("disabled ping"));
    EXPECT_THAT(std::exchange(engine::failures(), {}), ElementsAre(HasSubstr("on purpose")));
}

TEST_F(Scene, AClonePointsInnerReferencesAtItsOwnParts) {
    Object& top = engine::buildObject(R"-({"name": "top", "children": [{"name": "Outside"},
        {"name": "Hand", "components": {"Probe": {"target": "Outside", "others": ["./*"], "action": "Card 2.Add(5)"}},
         "children": [{"name": "Card ${n}", "repeat": 2, "components": {"Probe": {"number": "$i"}}}]}]})-");
    Object& copy = top.findChild("Hand")->clone(top);
    const auto& probe = copy.get<Probe>();
    // The second card has number 1, as $i counts from 0 while ${n} counts from 1. The copied
    // action adds 5 to the copy's own card, making 6, and the original stays at 1. The target lies
    // outside the cloned part, so it still points at the same object.
    probe.action();
    EXPECT_EQ(probe.target, top.findChild("Outside"));
    ASSERT_EQ(probe.others.size(), 2u);
    EXPECT_EQ(&probe.others[1]->object(), &copy.child(1));
    EXPECT_EQ(probe.others[1]->number, 6);
    EXPECT_EQ(top.findChild("Hand/Card 2")->get<Probe>().number, 1);
}

TEST_F(Scene, BrokenDataIsRefusedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("colour": 1)", "colour"},
        {R"("template": "nowhere")", "nowhere"},
        {R"("components": {"Prob": {}})", "Prob"},
        {R"("components": {"Probe": {"numbr": 1}})", "numbr"},
        {R"("components": {"Probe": {"target": "Nobody"}})", "Nobody"},
        {R"("components": {"Probe": {"action": ".Pong"}})", "Pong"},
        {R"("components": {"Probe": {"action": ".Add"}})", "takes an argument"},
        {R"("components": {"Probe": {"target": "Twin"}}, "children": [{"name": "Twin", "repeat": 2}])", "could be"},
    };
    // The message must name both the object, "Broken", and the faulty piece. The count after the
    // loop shows that a refused build leaves nothing behind in the scene.
    for (const auto& [members, complaint] : cases) {
        EXPECT_THAT([members = members] { engine::buildObject(fmt::format(R"({{"name": "Broken", {}}})", members)); },
                    testing::ThrowsMessage<engine::Error>(testing::AllOf(HasSubstr("Broken"), HasSubstr(complaint))));
    }
    EXPECT_EQ(engine::sceneRoot().childCount(), 0);
}

TEST_F(Scene, RectanglesFollowTheirAnchorsAndReparentingKeepsThePlace) {
    Object& panel = engine::buildObject(R"({"name": "Panel", "scale": 2, "rect": {"size": [200, 100]}, "children": [
        {"name": "Corner", "rect": {"anchor": "top-right", "at": [-10, -10]}},
        {"name": "Inset", "rect": {"anchor": "fill", "size": [-20, -20]}}]})");
    const Ref<Object> corner = panel.findChild("Corner");
    // The inset fills the panel less 20 each way, in the panel's own units: 200 - 20 by 100 - 20.
    // The corner lies at (100 - 10, 50 - 10) from the panel's centre, and the scale of 2 makes
    // that (180, 80) in the world.
    EXPECT_EQ(panel.findChild("Inset")->size(), engine::Vec2(180, 80));
    EXPECT_EQ(corner->position(), engine::Vec3(180, 80, 0));
    // Without the parent's scale the object must carry it itself to look the same, so its local
    // scale becomes 2.
    corner->setParent({});
    EXPECT_EQ(corner->position(), engine::Vec3(180, 80, 0));
    EXPECT_EQ(corner->localScale, engine::Vec3(2, 2, 1));
}

TEST_F(Scene, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
    engine::Input& input = engine::input();
    input.press(engine::Input::mouse, {5, 6});
    input.release(engine::Input::mouse, {5, 6});
    // Both events came before this step, yet it shows the press alone. The release follows one
    // step later with the touch still listed, and the step after that drops the touch.
    step();
    EXPECT_TRUE(input.wasPressed() && !input.wasReleased());
    step();
    EXPECT_TRUE(input.wasReleased() && input.touches().size() == 1);
    step();
    EXPECT_TRUE(input.touches().empty());
}

/// A content folder of its own, with one small scene.
std::string folderWithAScene() {
    // The process id keeps test runs at the same time out of each other's folders, and gives the
    // same path on each call within one run.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("scenes-aside-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "data" / "scenes");
    std::ofstream(folder / "data" / "scenes" / "Aside.json")
        << R"({"children": [{"name": "Arrived", "components": {"Probe": {"number": 7}}}]})";
    return folder;
}

class ScenesReadAside : public support::WorldTest {
protected:
    ScenesReadAside() : WorldTest(folderWithAScene()) { world.readScenesAside(); }
    // Calls the function for its path, which also writes the scene once more just before the
    // folder is removed.
    ~ScenesReadAside() override { std::filesystem::remove_all(folderWithAScene()); }

    /// The steps that pass until the scene is in, at most some seconds of them.
    int stepsUntil(const std::string& scene) {
        for (int steps = 1; steps < 5000; ++steps) {
            step();
            if (engine::sceneName() == scene) {
                return steps;
            }
            // Reading takes real time, which steps alone may not use up, so the loop gives it a
            // millisecond per step.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Zero means the scene never came, and fails the check for at least three steps.
        return 0;
    }
};

TEST_F(ScenesReadAside, TheOldSceneRunsWhileTheNewIsReadAndBuiltAndABrokenOneIsReported) {
    engine::sceneRoot().addChild("Before").add<Probe>();
    step();
    takeDiary();
    engine::loadScene("Aside");
    const int steps = stepsUntil("Aside");
    EXPECT_GE(steps, 3) << "asked for, read, built, then opened, though no frame is shown";
    EXPECT_FALSE(engine::sceneRoot().findChild("Before"));
    const Ref<Object> arrived = engine::sceneRoot().findChild("Arrived");
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->get<Probe>().number, 7);
    // Though the new scene is built while the old one runs, its components are created only after
    // the old ones are destroyed. No start is noted yet, as that takes a further step.
    EXPECT_THAT(takeDiary(), ElementsAre("Before disable", "Before destroy", "Arrived create", "Arrived enable"));

    engine::loadScene("Missing");
    // The failure turns up some steps after the request, so this waits for it, up to 2000 rounds.
    // The scene that was open stays open.
    for (int i = 0; i < 2000 && engine::failures().empty(); ++i) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(engine::failures().size(), 1u);
    EXPECT_THAT(engine::failures().front(), HasSubstr("a scene load"));
    engine::failures().clear();
    EXPECT_TRUE(engine::sceneRoot().findChild("Arrived"));

    // The world may go while a scene is being read.
    engine::loadScene("Aside");
    step();
}

}  // namespace
