/*
 * Lets the bot play one tutorial lesson at a time and checks that it follows the overlay to the
 * end. Each case opens a cuisine's kitchen directly from a prepared record, installs a level with
 * a single order, and starts the lesson as a level start would. Bot and game are then stepped in
 * turn until the finish event arrives or the frames run out.
 */
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/kitchen_scene/kitchen_controller.h"
#include "core/level/level_configure.h"
#include "drive/bot/bot.h"
#include "drive/playthrough.h"
#include "drive/screen.h"
#include "engine/engine.h"

#include <gtest/gtest.h>

namespace zestora {
namespace {

// The first cuisine is already introduced and its menu lesson finished, so no menu tutorial gets
// in the way of the lesson under test.
constexpr auto pastTheMenusLessons = R"({"isStoryPlayed": true, "CuisinData": [
    {"isCuisineIntroduced": true, "isMainMenuTutorialFinished": true, "currentLevel": 16, "itemsUpgrade": [{"itemID": 3}]}]})";

struct Lesson {
    std::string name;
    int levelNumber;
    int slot;  ///< of the level's one order
    // When false, the level unlocks nothing, and the dish is simply ordered.
    bool introducesIt = true;
    EnumCusine cuisine = EnumCusine::Northen;
};

void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << lesson.name;
}

// The order matters: cuisine and level carry the same number before the load event is raised, the
// active processes are updated from that level, and the lesson is set up last.
void begin(const Lesson& lesson) {
    ckGameController::CuisineInfo().currentLevel = lesson.levelNumber;
    LevelConfigure::instance->useLevel({.levelNumber = lesson.levelNumber,
                                        .timeForLevel = 60,
                                        .coinsRequiredForStars = {100, 200, 300},
                                        .foodItemUnlocksID = lesson.introducesIt ? lesson.slot : Level::unlocksNothing,
                                        .waveSpeed = 5,
                                        .isNewXML = true,
                                        .currentLevelItemNeeded = {{lesson.slot}}});
    Events::onLevelLoad.raise();
    ckKitchenControllerBase::instance->UpdateProcessIdsActive();
    ckGameController::controller->StartTutorialSetup();
}

class BotInLesson : public testing::TestWithParam<Lesson> {};

TEST_P(BotInLesson, FollowsTheOverlayToItsEnd) {
    drive::Playthrough playthrough({.records = {[] { return pastTheMenusLessons; }}});
    ASSERT_TRUE(playthrough.waitUntil([] { return drive::isPresent("SelectCuisine"); }, 30));
    // The kitchen is loaded without going through the menus, so their screens are hidden by hand.
    drive::findAnyObject("UIHomeScreen").setActive(false);
    drive::findAnyObject("CanvasBackground").setActive(false);
    ckGameController::SetCurrentCusine(GetParam().cuisine);
    ckGameController::controller->LoadCusineGeomatry();
    playthrough.wait(2);
    bool isOver = false;
    // Subscribed before the lesson begins, so that its end cannot be missed.
    ckTutorialHandler::onTutorialFinish.subscribe(*ckGameController::controller, [&isOver] { isOver = true; });
    begin(GetParam());

    drive::Bot bot(drive::Pace::Brisk);
    // At most 3600 frames; a bot that gets stuck fails below with a description of the screen.
    for (int frame = 0; frame < 60 * 60 && !isOver; ++frame) {
        // An open recipe card is closed by the test itself, checked every 60 frames, and not left
        // to the bot.
        if (frame % 60 == 0 && drive::isPresent("CloseRecipe")) {
            playthrough.tap(drive::placeToTap("CloseRecipe"));
        }
        bot.step();
        playthrough.step();
    }
    EXPECT_TRUE(isOver) << drive::describeScreen();
    // Guards against a lesson that ends without the bot having done anything.
    EXPECT_GT(bot.taps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Lessons, BotInLesson,
                         testing::Values(Lesson{"FirstDish", 1, 6}, Lesson{"Holding", 3, 6, false},
                                         Lesson{"Lassi", 4, 6, false}, Lesson{"Chopping", 5, 4},
                                         Lesson{"Dustbin", 6, 6, false}, Lesson{"Warming", 10, 8, false},
                                         Lesson{"Combo", 18, 11}, Lesson{"Dipping", 23, 5, true, EnumCusine::Coastal},
                                         Lesson{"Rice", 4, 2, true, EnumCusine::IndoChiense},
                                         Lesson{"Momos", 10, 11, true, EnumCusine::IndoChiense}),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace zestora
