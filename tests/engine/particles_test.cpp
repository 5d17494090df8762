/*
 * Steps particle emitters through time and counts what they draw, six vertices to a particle, once
 * for a burst and once for a looping stream.
 */
#include "engine/anim/particles.h"
#include "engine/draw/draw_list.h"
#include "support/world_test.h"

namespace engine {
namespace {

class Emitting : public support::WorldTest {
protected:
    Emitting() { buildObject(R"({"name": "Camera", "components": {"Camera": {}}})"); }

    static Particles& build(const std::string& fields) {
        return buildObject(
                   R"({"name": "Sparks", "components": {"Particles": {"sprites": ["effects/particles/star"], )" +
                   fields + "}}}")
            .get<Particles>();
    }

    static std::size_t drawn() { return drawScene().vertices.size() / 6; }
};

TEST_F(Emitting, ABurstLivesItsLifeAndStandsStillInAPause) {
    Particles& sparks = build(R"("burst": 12, "life": 0.5)");
    run(0.25f);
    const Vec2 first = drawScene().vertices.at(0).position;
    setTimeScale(0);
    run(1);
    EXPECT_EQ(drawn(), 12);
    EXPECT_EQ(drawScene().vertices.at(0).position, first);

    // The paused second does not count towards the life: 0.25 s before it and 0.3 s after it make
    // 0.55 s, past the 0.5 s given.
    setTimeScale(1);
    run(0.3f);
    EXPECT_EQ(drawn(), 0);
    EXPECT_FALSE(sparks.isPlaying());
}

TEST_F(Emitting, AStoppedStreamThinsOut) {
    Particles& steam = build(R"("rate": 10, "loop": true, "life": 1)");
    // Ten a second, living one second each, hold at ten. The odd 0.05 s keeps the count away from
    // the moment when one is born as another dies.
    run(5.05f);
    EXPECT_EQ(drawn(), 10);
    steam.stop();
    run(0.5f);
    EXPECT_EQ(drawn(), 5);
    run(0.6f);
    EXPECT_FALSE(steam.isPlaying());
}

}  // namespace
}  // namespace engine
