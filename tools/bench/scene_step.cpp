// Measures one undrawn step of a scene of 3,000 objects with 200 live components.

#include "engine/engine.h"
#include "engine/scene/world.h"

#include <chrono>

namespace {

// Turning an object also moves its children, so each step has changed transforms to deal with.
class Ticker final : public engine::Component {
    void update() override { object().localRotation.z += engine::deltaTime(); }
};

ENGINE_COMPONENT(Ticker);

}  // namespace

int main() {
    constexpr int steps = 100'000;
    engine::World world({});
    // Each of the 200 ticking objects has 14 plain children: 200 x 15 = 3,000, besides the root.
    engine::buildObject(
        R"({"children": [{"repeat": 200, "components": {"Ticker": {}}, "children": [{"repeat": 14}]}]})");

    // Started after the scene is built, so building is not counted.
    const auto begin = std::chrono::steady_clock::now();
    for (int step = 0; step < steps; ++step) {
        world.step();
    }
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - begin;
    fmt::print("{:.4f} ms a step\n", taken.count() / steps);
}
