/*
 * Checks way-finding over a floor with holes, an agent that walks such ways, and raycasts against
 * colliders. The plan is tested alone on plain polygons. The walking tests build an area and an
 * agent from JSON, step the world, and compare the position and the notices that the agent's
 * events append.
 */
#include "engine/space/collider.h"
#include "engine/space/path_agent.h"
#include "engine/space/walk_area.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

Polygon rectangle(float left, float bottom, float right, float top) {
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

TEST(FloorPlan, FindsTheShortestWay) {
    // A way may run along an edge, but not between a hole and the wall or hole it touches. In "the
    // nearer side" the edge at y = 4 is one unit off the straight line and the one at y = 8 three,
    // so the way goes below. A goal in a hole is entered from the nearest point of its edge, here
    // (4, 5).
    const struct {
        const char* name;
        std::vector<Polygon> holes;
        Vec2 from, to;
        // Corners and goal without the start; empty where no way exists.
        std::vector<Vec2> path;
    } cases[] = {
        {"open floor", {}, {1, 1}, {9, 9}, {{9, 9}}},
        {"the nearer side", {rectangle(4, 4, 6, 8)}, {1, 5}, {9, 5}, {{4, 4}, {6, 4}, {9, 5}}},
        {"along an edge", {rectangle(4, 4, 6, 8)}, {1, 4}, {9, 4}, {{9, 4}}},
        {"not through a diagonal", {rectangle(4, 4, 6, 6)}, {4, 4}, {7, 6.5f}, {{6, 4}, {7, 6.5f}}},
        {"no gap at a wall", {rectangle(4, 0, 6, 8)}, {1, 1}, {9, 1}, {{4, 8}, {6, 8}, {9, 1}}},
        {"no gap between two",
         {rectangle(4, -1, 6, 4), rectangle(4, 4, 6, 8)},
         {1, 4},
         {9, 4},
         {{4, 8}, {6, 8}, {9, 4}}},
        {"a goal in a hole", {rectangle(4, 4, 6, 8)}, {1, 5}, {4.25f, 5}, {{4, 5}, {4.25f, 5}}},
        {"a start outside", {}, {-1, 5}, {3, 3}, {{0, 5}, {3, 3}}},
        {"walled off", {rectangle(4, -1, 6, 11)}, {1, 5}, {9, 5}, {}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(FloorPlan(rectangle(0, 0, 10, 10), each.holes).findPath(each.from, each.to), each.path) << each.name;
    }
}

class Walking : public support::WorldTest {
protected:
    Walking() {
        agent.started.subscribe([this] { notices.emplace_back("started"); });
        agent.cornerReached.subscribe([this](Vec2) { notices.emplace_back("corner"); });
        agent.arrived.subscribe([this] { notices.emplace_back("arrived"); });
    }

    // Scaled by 0.7 and moved by 10, the outline spans x 3.7 to 16.3, and the hole x 9.3 to 10.7
    // and y -0.7 to 2.1.
    WalkArea& area = buildObject(R"({"name": "Floor", "position": [10, 0], "scale": 0.7, "components": {"WalkArea": {
        "outline": [[-9, -9], [9, -9], [9, 9], [-9, 9]], "holes": [[[-1, -1], [1, -1], [1, 3], [-1, 3]]]}}})")
                         .get<WalkArea>();
    Object& chef =
        buildObject(R"({"name": "Chef", "position": [6, 0, -2], "components": {"PathAgent": {"maxSpeed": 20}}})");
    PathAgent& agent = chef.get<PathAgent>();
    std::vector<std::string> notices;
};

TEST_F(Walking, AGoalSetEveryFrameIsPlannedOnceAndReachedExactly) {
    for (int frame = 0; frame < 60; ++frame) {
        const Vec3 before = chef.position();
        // Repeating the goal must neither restart the walk nor set out again after the arrival, so
        // one "started" is expected over all frames.
        agent.setDestination({14, 0});
        step();
        EXPECT_TRUE(area.contains(chef.position()));
        EXPECT_LE(distance(before, chef.position()), 20 * stepSeconds + 1e-4f);
        EXPECT_LE(chef.position().x, 14);
    }
    // The hole blocks the straight way along y = 0. The shorter way round passes below it, over
    // the corners (9.3, -0.7) and (10.7, -0.7).
    EXPECT_THAT(notices, ElementsAre("started", "corner", "corner", "arrived"));
    EXPECT_EQ(chef.position(), Vec3(14, 0, -2));
    EXPECT_EQ(agent.movingDirection(), Vec2(0));
}

TEST_F(Walking, StandsInAPauseAndWalksToTheSameGoalAfterAStop) {
    setTimeScale(0);
    agent.setDestination({6, 5});
    stepFrames(5);
    EXPECT_EQ(chef.position().y, 0);
    // The direction is already known while the pause keeps the agent standing.
    EXPECT_EQ(agent.movingDirection(), Vec2(0, 1));

    setTimeScale(1);
    agent.stop();
    stepFrames(5);
    EXPECT_EQ(chef.position().y, 0);

    agent.setDestination({6, 5});
    run(1);
    // Stopping gives no notice but drops the goal, which is why the same goal counts as a new
    // start.
    EXPECT_THAT(notices, ElementsAre("started", "started", "arrived"));
}

TEST_F(Walking, TheNewestRunningAreaCounts) {
    Object& next = area.object().clone();
    EXPECT_EQ(WalkArea::current().get(), &next.get<WalkArea>());
    next.destroyNow();
    EXPECT_EQ(WalkArea::current().get(), &area);
}

using Raycast = support::WorldTest;

TEST_F(Raycast, HitsTheNearestRunningCollider) {
    // The collider with the lower z wins. Near's offset is scaled too, so its centre is at 1 + 2 *
    // 1 = 3 and it spans x 2 to 4. Collapsed has the lowest z, but its zero scale leaves nothing
    // to hit.
    Object& scene = buildObject(R"({"name": "Kitchen", "children": [
        {"name": "Far", "position": [0, 0, 1], "components": {"Collider": {"size": 10}}},
        {"name": "Collapsed", "position": [0, 0, -5], "scale": 0, "components": {"Collider": {}}},
        {"name": "Near", "position": [1, 0, -1], "scale": 2, "components": {"Collider": {"offset": [1, 0]}}}]})");
    EXPECT_EQ(raycast({3.9f, 0.9f})->object().name, "Near");
    EXPECT_EQ(raycast({1.9f, 0})->object().name, "Far");
    EXPECT_FALSE(raycast({6, 0}));

    scene.findChild("Near")->get<Collider>().setEnabled(false);
    EXPECT_EQ(raycast({3, 0})->object().name, "Far");
    scene.setActive(false);
    EXPECT_FALSE(raycast({3, 0}));
}

}  // namespace
}  // namespace engine
