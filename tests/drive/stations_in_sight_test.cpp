/*
 * Walks the chef around a kitchen by tapping the screen point above each station's collider, and
 * after each arrival asks the drive layer which stations are hidden. The stations are gathered
 * once from the running scene and then visited in that order. A walk that does not end stops the
 * run for that kitchen, while hidden stations are merely recorded, so one run can report several
 * bad places.
 */
#include "actors/chef/player_controller.h"
#include "drive/screen.h"
#include "engine/draw/camera.h"
#include "engine/scene/scene.h"
#include "engine/space/collider.h"
#include "support/game_test.h"

#include <fmt/ranges.h>

namespace zestora {
namespace {

struct Kitchen {
    const char* name;
    int level;
    const char* size;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its reports in place
// of the raw bytes of the struct.
void PrintTo(const Kitchen& kitchen, std::ostream* out) {
    *out << kitchen.name;
}

class StationsInSight : public support::GameTest, public ::testing::WithParamInterface<Kitchen> {};

/// Sends her to every station of a kitchen with everything bought, and looks at what she covers where she stands.
TEST_P(StationsInSight, TamsiHidesNoStationThatSheIsNotAt) {
    const Kitchen& kitchen = GetParam();
    play(fmt::format("upgraded {0}\nsize {1}\nlevel {0} {2}\nwait 4", kitchen.name, kitchen.size, kitchen.level));
    std::vector<engine::Ref<engine::Object>> stations;
    for (const auto& collider : engine::sceneRoot().findAllInChildren<engine::Collider>()) {
        if (collider->object().tag == "targetCol" && collider->isRunning()) {
            stations.emplace_back(&collider->object());
        }
    }
    // With too few stations the loop below would pass without having looked at much.
    ASSERT_GT(stations.size(), 20u);
    for (const auto& station : stations) {
        // The list was made before the walk began; a station that has since gone or stopped its
        // collider cannot be tapped.
        if (!station || !station->get<engine::Collider>().isRunning()) {
            continue;
        }
        playthrough.tap(
            engine::Camera::main()->worldToScreen({station->get<engine::Collider>().worldBox().centre(), 0}));
        // Before a walk starts isMove is false, just as after it ends, so she needs a moment to
        // set off first.
        playthrough.wait(0.3f);
        ASSERT_TRUE(playthrough.waitUntil([] { return !PlayerController::player->isMove; }, 5)) << station->path();
        playthrough.wait(0.5f);
        const std::vector<std::string> hidden = drive::hiddenStations();
        EXPECT_TRUE(hidden.empty()) << fmt::format("{}", fmt::join(hidden, "\n"));
    }
}

// The name becomes the test's suffix, so it has to be unique and keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryKitchen, StationsInSight,
                         ::testing::Values(Kitchen{"north", 30, "1280x720"}, Kitchen{"south", 58, "1024x768"},
                                           Kitchen{"south2", 58, "2340x1080"}, Kitchen{"coastal", 90, "1280x720"},
                                           Kitchen{"indochina", 90, "1024x768"}),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace zestora
