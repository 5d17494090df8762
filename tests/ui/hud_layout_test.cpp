/*
 * Plays a set of levels at several screen sizes and checks that the star goals' tags stay clear of
 * the customers' order bubbles. Each case starts its level from a script and waits for the HUD's
 * routine to start. It then builds one band from the star bar and the first goal's tag, and
 * compares it with the bubble frame of each seat in the scene.
 */
#include "actors/tables/customer_location.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/level_test.h"

#include <algorithm>

namespace zestora {
namespace {

/// A level, which stands for its kitchen, and a screen size.
using KitchenOnScreen = std::tuple<const char*, const char*>;

class HudLayout : public support::LevelTest, public ::testing::WithParamInterface<KitchenOnScreen> {};

/// Where a goal's tag may stand: anywhere along the star bar, since the goals differ from level to level.
engine::Box goalTagBand() {
    const IngameHud& view = UIHUD::instance->ingameHud;
    const engine::Box bar = view.starProgressBar->object().worldBox();
    // The first goal's tag gives the band its height. Its width is halved and added at both ends
    // of the bar, so a tag centred on either end still lies inside the band.
    engine::Box band = view.goalTexts.front()->object().parent()->worldBox();
    const float halfTag = band.size().x / 2;
    band.min.x = bar.min.x - halfTag;
    band.max.x = bar.max.x + halfTag;
    return band;
}

TEST_P(HudLayout, TheStarGoalsKeepClearOfEveryOrderBubble) {
    const auto [level, size] = GetParam();
    play(fmt::format("size {}\nlevel {}\nuntil StartBanner", size, level));
    ASSERT_TRUE(playthrough.waitUntil([] { return hud().isRoutineStarted; }, 10));

    const engine::Box tags = goalTagBand();
    // Hidden seats are searched too, so a seat counts even while nobody is there. The assertion on
    // the next line keeps the loop from passing just because no seat was found.
    const auto seats = engine::sceneRoot().findAllInChildren<ckCustomerLocation>(engine::Hidden::Include);
    ASSERT_FALSE(seats.empty());
    for (const auto& seat : seats) {
        const engine::Box bubble = seat->tableObject.root->findChild("Paper/Frame")->worldBox();
        EXPECT_FALSE(bubble.overlaps(tags)) << seat->object().path() << ": the bubble's top is at " << bubble.max.y
                                            << ", the tags' foot at " << tags.min.y;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKitchen, HudLayout,
                         ::testing::Combine(::testing::Values("north 46", "south 46", "south2 46", "coastal 75",
                                                              "indochina 75", "festival 1"),
                                            ::testing::Values("1280x720", "1024x768", "2340x1080")),
                         [](const ::testing::TestParamInfo<KitchenOnScreen>& info) {
                             std::string name = fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
                             // Test names may hold only letters, digits and underscores, so "north
                             // 46" at "1280x720" becomes north_46_1280x720.
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}  // namespace
}  // namespace zestora
