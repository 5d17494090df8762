/*
 * Walks through the tutorial's lessons by tapping where its hand points, and checks that each
 * ends, that wrong taps change nothing, and that speech and chef hide nothing of importance. The
 * Tutorial fixture does the work: startLevel or a script begins a lesson, waitForChain waits for
 * its steps, and followToTheEnd taps the hand until the chain stops, running the other checks at
 * each turn. The overlay's tempStationObj, the target of the current step, is what these helpers
 * share. A fatal assertion leaves just the helper it stands in, so tests wrap such calls in
 * ASSERT_NO_FATAL_FAILURE.
 */
#include "actors/chef/player_controller.h"
#include "actors/coin_counter.h"
#include "actors/tables/customer_location.h"
#include "actors/tables/seat.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "drive/kitchens.h"
#include "engine/anim/skeleton.h"
#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "engine/space/collider.h"
#include "engine/ui/survey.h"
#include "kitchen/groups/table_ref.h"
#include "platform/services.h"
#include "support/event_log.h"
#include "support/game_test.h"
#include "ui/framework/shown.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/tutorial/lesson_chains.h"
#include "ui/ingame/tutorial/tutorial.h"

#include <algorithm>
#include <array>
#include <fmt/ranges.h>
#include <glm/common.hpp>

namespace zestora {
namespace {

using LessonTarget = ckKitchenControllerBase::LessonTarget;

class Tutorial : public support::GameTest {
protected:
    // Whether followToTheEnd also tries the wrong controls at each new step.
    enum class Strays { No, Yes };

    // Upper limit for the progress that startLevel sets up: level 8 starts from 7 wins, level 35
    // from 20 instead of 34.
    static constexpr int winsThatUnlockNothing = 20;

    static UItutorial& overlay() { return *uiRoot().tutorial; }
    static GameState state() { return ckGameController::controller->gameState; }

    /// Starts a level of three orders for a slot, which it introduces if `teach`.
    void startLevel(std::string_view kitchen, int number, int slot, bool teach = true) {
        playHome(fmt::format("{} {}", kitchen, std::min(number - 1, winsThatUnlockNothing)));
        play(fmt::format("tap SelectCuisine\nwait 2\ntap UICuisineScreen/{}\nwait 3",
                         drive::kitchenNamed(kitchen).card));
        // The story screen does not come up for each kitchen, so it is closed only when present.
        if (drive::isPresent("UIProgressiveStoryController/Root")) {
            play("wait 5\ntap UIProgressiveStoryController/Root\nwait 2");
        }
        // The level is put in place by hand below, so the screen on top is told to hide instead of
        // being walked through.
        uiRoot().navigations.LastRoot()->sendMessage("HideRoot");
        ckGameController::CuisineInfo().currentLevel = number;
        // Levels 8 and 9 of this kitchen both use slot 0 in the table of lessons; the salad and
        // rice flags are what sets their orders apart.
        const bool isCoastal = kitchen == "coastal";
        // Three equal orders for the slot replace the level's own content. With teach off, nothing
        // is unlocked, so the slot is ordered without being introduced.
        LevelConfigure::instance->useLevel(
            {.levelNumber = number,
             .totalNumberOfCustomersToServe = 3,
             .timeForLevel = 120,
             .coinsRequiredForStars = {100, 200, 300},
             .foodItemUnlocksID = teach ? slot : Level::unlocksNothing,
             .waveSpeed = 15,
             .isNewXML = true,
             .currentLevelItemNeeded = std::vector<LevelData>(
                 3, {.itemID = slot, .isSalad = isCoastal && number == 8, .isRice = isCoastal && number == 9})});
        // These calls need the new level in place. The overlay comes last, after the load event
        // has told the rest of the game.
        CkCoinCounter::InitiateStarScores();
        Events::onLevelLoad.raise();
        overlay().LoadLevelFromTutorial();
        playthrough.wait(4);
    }

    void waitForChain() {
        ASSERT_TRUE(playthrough.waitUntil(
            [this] {
                // A recipe card may open before the lesson and would hold it up, so it is looked
                // for at each poll and closed.
                if (drive::isPresent("CloseRecipe")) {
                    play("wait 0.6\ntap CloseRecipe");
                }
                return overlay().isChainRunning();
            },
            15))
            << drive::describeScreen();
    }

    /// Taps every control but the step's target, presses the back key, and expects nothing to come of it.
    void strayEverywhere() {
        // Lets the step settle, so that movement still under way is not taken for the effect of a
        // stray tap.
        playthrough.wait(1);
        const auto target = overlay().tempStationObj;
        // Gathers what a stray tap could change: the step, the game state, the open screens, the
        // coins, whether the chef walks and whether the back panel shows. In menus there may be no
        // chef, which counts as not walking.
        const auto situation = [] {
            const auto chef = PlayerController::player;
            return std::tuple(overlay().tempStationObj, state(), uiRoot().navigations.rootObjs,
                              ckGameController::playerDaya->_coins, chef && chef->isMove,
                              isShown(uiPopups().backPanel));
        };
        const auto before = situation();
        for (const drive::Target& control : drive::controls()) {
            // Controls are listed in screen coordinates, while colliders and world boxes need
            // world ones.
            const engine::Vec2 point = engine::Camera::main()->screenToWorld(control.box.centre());
            const auto collider = engine::raycast(point);
            // A target with a rectangle covers each control whose centre lies inside it. A target
            // in the kitchen is matched by the collider hit at that point; where nothing is hit,
            // the control counts as a stray and is tapped.
            const bool isTarget =
                target->hasRect() ? target->worldBox().contains(point) : collider && &collider->object() == &*target;
            if (!isTarget) {
                playthrough.tap(control.box.centre());
                playthrough.wait(0.05f);
                // Compared after each tap, so that the message names the control that caused the
                // change.
                ASSERT_TRUE(situation() == before) << control.object->path() << " instead of " << target->path();
            }
        }
        play("back\nwait 0.2");
        ASSERT_TRUE(situation() == before) << "the back key at " << target->path();
    }

    /// The HUD's pictures and texts and the screens' titles that show, in the world.
    static std::vector<std::pair<std::string, engine::Box>> hudAndTitles() {
        std::vector<std::pair<std::string, engine::Box>> shown;
        for (const auto& drawn : drive::findAnyObject("UIHUD").findAllInChildren<engine::Drawable>()) {
            // Parts that are switched off, fully transparent or under an inactive parent cannot be
            // covered, so they are passed over.
            if (drawn->isEnabled() && drawn->tint().a > 0 && drawn->object().isActiveInHierarchy()) {
                shown.emplace_back(drawn->object().path(), drawn->object().toWorld().apply(drawn->bounds()));
            }
        }
        const auto& camera = *engine::Camera::main();
        // The HUD was gathered by the loop above, so its texts are skipped here; of the rest only
        // titles and headings count.
        for (const engine::VisibleText& text : engine::visibleTexts()) {
            const std::string path = text.object->path();
            const bool isTitle = text.object->name == "Title" || text.object->name == "Heading";
            // A card's ribbon names the card and is no title of the screen.
            if (isTitle && path.find("Cards/") == std::string::npos && path.find("UIHUD") == std::string::npos) {
                const engine::Vec2 corner = camera.screenToWorld(text.box.min);
                const engine::Vec2 other = camera.screenToWorld(text.box.max);
                // The conversion may turn an axis round. Corners at heights 2.0 and 1.5 have to
                // become a box from 1.5 to 2.0, or the overlap test would go wrong.
                shown.emplace_back(path, engine::Box{glm::min(corner, other), glm::max(corner, other)});
            }
        }
        return shown;
    }

    /// What the speech box and its speaker cover must be neither the hole, nor the hand, nor an order on show, nor the
    /// HUD or a title.
    static void expectSpeechInTheClear() {
        const engine::Object& speech = drive::findAnyObject("UItutorial/Speech");
        // Measured at rest, not while it pops in.
        if (!speech.isActiveInHierarchy() || std::abs(speech.localScale.x - 1) > 0.001f) {
            return;
        }
        // Figures with a skeleton are measured by the skeleton's bounds, other objects by their
        // own box.
        const auto seen = [](const engine::Object& object) {
            const auto skeleton = object.find<engine::Skeleton>();
            return skeleton ? object.toWorld().apply(skeleton->bounds()) : object.worldBox();
        };
        const engine::Object& speaker = drive::findAnyObject("UItutorial/Speech/Tamsi");
        // Kept as two boxes, because one box around both would also claim the empty space between
        // them.
        const std::vector<engine::Box> spoken{speech.worldBox(), seen(speaker)};
        std::vector<std::pair<std::string, engine::Box>> keepClear;
        // The hole is either round or rectangular, and its hand is a child of it, so the hand is
        // looked for only under a hole that is active.
        for (const char* focus : {"UItutorial/CircularFocus", "UItutorial/RectangularFocus"}) {
            const engine::Object& hole = drive::findAnyObject(focus);
            if (hole.isActiveInHierarchy()) {
                keepClear.emplace_back("the hole", hole.worldBox());
                if (const auto hand = hole.findChild("Pointer"); hand && hand->isActiveInHierarchy()) {
                    keepClear.emplace_back("the hand", seen(*hand));
                }
            }
        }
        // Each table keeps its order bubble while it is empty, so only active bubbles are taken;
        // of those the paper's frame is measured.
        for (const auto& place : ckTableRef::instance->tableRef) {
            const auto& bubble = place->get<ckSeat>().location->tableObject.root;
            if (bubble->isActiveInHierarchy()) {
                keepClear.emplace_back(bubble->parent()->path(), bubble->findChild("Paper/Frame")->worldBox());
            }
        }
        for (auto& shown : hudAndTitles()) {
            keepClear.push_back(std::move(shown));
        }
        for (const auto& [what, box] : keepClear) {
            for (const engine::Box& part : spoken) {
                // Not fatal, so that one run reports each overlap and the lesson still goes on.
                EXPECT_FALSE(part.overlaps(box))
                    << "the speech covers " << what << " at " << overlay().tempStationObj->path();
            }
        }
    }

    /// Where she stands, Tamsi hides no station: neither what the lesson names nor any other.
    void expectSubjectInSight() {
        // Nothing is judged in menu lessons, without a chef, or while she walks, when she may pass
        // in front of a station.
        if (overlay().isInUITutorial() || !PlayerController::player || PlayerController::player->isMove) {
            return;
        }
        // Long enough for her to fade, once she has come to a stop.
        playthrough.wait(0.2f);
        // An empty list is a pass; otherwise its entries go into the message.
        const std::vector<std::string> hidden = drive::hiddenStations();
        EXPECT_TRUE(hidden.empty()) << "at " << overlay().tempStationObj->path() << ": "
                                    << fmt::format("{}", fmt::join(hidden, "; "));
    }

    /// Taps the hand whenever it shows, as an impatient player does.
    void followToTheEnd(Strays strays = Strays::No) {
        // Empty at first, so the first step counts as new and is strayed from too.
        engine::Ref<engine::Object> strayedFrom;
        // Bounds a lesson that is stuck: 120 turns with a wait of 0.7 each come to 84 seconds,
        // besides the time that the checks take.
        for (int turn = 0; turn < 120 && overlay().isChainRunning(); ++turn) {
            // Stores the present target and compares the previous one with it, so strays are tried
            // once per step. For targets A, A, B they run on the first and third turns. Without
            // Strays::Yes the exchange is not reached.
            if (strays == Strays::Yes &&
                std::exchange(strayedFrom, overlay().tempStationObj) != overlay().tempStationObj) {
                ASSERT_NO_FATAL_FAILURE(strayEverywhere());
            }
            ASSERT_FALSE(drive::isPresent("Report the Bug")) << overlay().tempStationObj->path();
            expectSpeechInTheClear();
            expectSubjectInSight();
            // No hand shows while the game is busy, as when the chef walks; the turn then just
            // waits.
            if (const auto hand = drive::findTarget("UItutorial/Pointer")) {
                playthrough.tap(hand->box.centre());
            }
            playthrough.wait(0.7f);
        }
        // Reached with the chain still running when the turns are used up; the message names the
        // step it stopped at.
        ASSERT_FALSE(overlay().isChainRunning()) << "stuck at " << overlay().tempStationObj->path();
    }

    // Taps are given in screen coordinates, so the centre of the collider is converted. The target
    // must have a collider.
    void tapOn(const engine::Object& target) {
        playthrough.tap(engine::Camera::main()->worldToScreen({target.get<engine::Collider>().worldBox().centre(), 0}));
    }
};

/// Each kitchen's lessons take turns at a squarer, an everyday and a wide screen.
constexpr std::array<const char*, 3> screenShapes{"1024x768", "1280x720", "2340x1080"};

// A row of the table below. Kitchen and level together must be unique, as they form the test's
// name and are how screenShapeOf finds the row.
struct Lesson {
    const char* kitchen;
    int level;
    int slot;
    // False for a lesson that does not introduce its slot; startLevel then unlocks nothing.
    bool teachesSlot = true;
};

class EveryKindOfLesson : public Tutorial, public ::testing::WithParamInterface<Lesson> {};

const Lesson lessons[] = {
    {"north", 8, 0},       {"north", 10, 6, false}, {"north", 12, 1},     {"north", 18, 11},     {"south", 2, 1},
    {"south", 5, 2},       {"south", 11, 14},       {"south", 23, 7},     {"south", 29, 8},      {"south2", 2, 1},
    {"south2", 3, 2},      {"south2", 5, 3},        {"south2", 13, 11},   {"coastal", 3, 3},     {"coastal", 5, 2},
    {"coastal", 8, 0},     {"coastal", 9, 0},       {"coastal", 12, 4},   {"coastal", 16, 1},    {"coastal", 19, 12},
    {"coastal", 23, 5},    {"coastal", 35, 7},      {"indochina", 2, 1},  {"indochina", 4, 2},   {"indochina", 7, 3},
    {"indochina", 10, 11}, {"indochina", 13, 4},    {"indochina", 17, 5}, {"indochina", 19, 15}, {"indochina", 25, 14},
    {"indochina", 33, 8},
};

// Takes the row's position modulo 3. The first row of north gets 1024x768; the first of south, at
// position 4, gets 1280x720. Adding a row in the middle shifts the shapes of those after it.
const char* screenShapeOf(const Lesson& lesson) {
    // GoogleTest hands out copies of the rows, so the row is found by its values and not by its
    // address. The string_view makes the comparison go by characters instead of pointers.
    const auto* found = std::ranges::find_if(lessons, [&lesson](const Lesson& each) {
        return std::string_view(each.kitchen) == lesson.kitchen && each.level == lesson.level;
    });
    return screenShapes[static_cast<std::size_t>(found - std::begin(lessons)) % screenShapes.size()];
}

TEST_P(EveryKindOfLesson, EndsInTheLevelWhenTheHandIsFollowed) {
    play(fmt::format("size {}", screenShapeOf(GetParam())));
    startLevel(GetParam().kitchen, GetParam().level, GetParam().slot, GetParam().teachesSlot);
    ASSERT_NO_FATAL_FAILURE(waitForChain());
    ASSERT_NO_FATAL_FAILURE(followToTheEnd());
    // The chain's end is not enough: the level has to go over into normal play soon after.
    EXPECT_TRUE(playthrough.waitUntil([] { return state() == GameState::InGame; }, 2));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, EveryKindOfLesson, ::testing::ValuesIn(lessons),
                         [](const auto& each) { return fmt::format("{}_{}", each.param.kitchen, each.param.level); });

class NorthernLesson : public Tutorial, public ::testing::WithParamInterface<int> {};

// Unlike startLevel, this goes through level select and plays the game's own level, with stray
// taps at each step.
TEST_P(NorthernLesson, AnswersOnlyWhereTheHandPoints) {
    const int level = GetParam();
    // Level 4 gives index 1 and so 1280x720, level 5 the wide screen, level 6 the squarer one.
    play(fmt::format("size {}", screenShapes[level % screenShapes.size()]));
    play(fmt::format("progress north {}", level - 1));
    // Has to follow the progress command, as it sets the four star counts to 0 and the current
    // level on top of that.
    play(fmt::format(R"(prepare {{"iCurrentStars": [0, 0, 0, 0], "CuisinData": [{{"currentLevel": {}}}]}})", level));
    include("open_level_select");
    play(fmt::format("tap Level{}", level));
    include("start_level");
    ASSERT_NO_FATAL_FAILURE(waitForChain());
    ASSERT_NO_FATAL_FAILURE(followToTheEnd(Strays::Yes));
    EXPECT_TRUE(playthrough.waitUntil([] { return state() == GameState::InGame; }, 2));
}

// play/northern_lessons.play has the first three levels.
INSTANTIATE_TEST_SUITE_P(Tutorial, NorthernLesson,
                         ::testing::Values(4, 5, 6, 8, 10, 12, 15, 18, 21, 25, 27, 32, 35, 38, 41, 44, 48),
                         ::testing::PrintToStringParamName());

TEST_F(Tutorial, ANewPlayerCannotStrayFromTheWayToTheFirstDish) {
    play("until Skip\ntap Skip\nuntil UILoadingScreen/Root\ngone UILoadingScreen/Root");
    for (const char* sentence : {"Namaste!", "We start in the North"}) {
        play(fmt::format("until \"{}\"\nwait 1", sentence));
        // Run before the sentence is followed, while it is still the current step.
        ASSERT_NO_FATAL_FAILURE(strayEverywhere());
        play(fmt::format("follow \"{}\"", sentence));
    }

    include("close_recipe");
    // The dustbin is a real station but not the one asked for, so the tap must not put anything on
    // the chef's list of targets.
    tapOn(*lessonChains::targetAt(LessonTarget::Dustbin));
    EXPECT_TRUE(PlayerController::player->playerTargetList.empty());
    // As long as the food is being prepared there must be no prompt and no hand; the prompt has to
    // follow shortly after.
    play("until UIFoodProcess/Root 0\ngone \"Tap to pick\" 0\ngone UIhand/Root 0\nuntil \"Tap to pick\" 0.5");
    ASSERT_NO_FATAL_FAILURE(followToTheEnd(Strays::Yes));
}

class NewPlayer : public Tutorial, public ::testing::WithParamInterface<const char*> {};

/// Levels 2 and 3 with the lessons of the market and the pre-level screen between them, as a new player meets them.
TEST_P(NewPlayer, CannotStrayInTheSecondAndThirdLevels) {
    play(fmt::format("size {}", GetParam()));
    include("first_lesson");
    play("follow \"Tap to pick Paneer\"\nfollow \"Tap to place on Tandoor\"\nfollow \"is ready\"");
    play("follow \"order to serve\"\nfollow Served!");
    include("win_and_go_on");

    include("start_level");
    ASSERT_NO_FATAL_FAILURE(waitForChain());
    ASSERT_NO_FATAL_FAILURE(followToTheEnd(Strays::Yes));
    include("win_and_go_on");
    play("until \"Welcome to the market\"");
    ASSERT_NO_FATAL_FAILURE(followToTheEnd(Strays::Yes));
    // The list keeps the order in which menu lessons were finished, so both this check and the
    // later one compare whole lists.
    EXPECT_EQ(ckGameController::CuisineInfo().listUiTutorialID, std::vector<int>{2});

    play("until Level3\nwait 1\ntap Level3\nuntil \"A power-up gives\"");
    ASSERT_NO_FATAL_FAILURE(followToTheEnd(Strays::Yes));
    include("start_level");
    play("until \"Tap and hold\"\nwait 1");
    // The hold lesson has its own query beside the chain's, so it is not left to followToTheEnd:
    // strays are tried here, and the follow with 2.5 completes it.
    ASSERT_TRUE(overlay().isHoldLessonRunning());
    ASSERT_NO_FATAL_FAILURE(strayEverywhere());
    play("follow \"Tap and hold\" 2.5");
    include("close_recipe");
    EXPECT_TRUE(ckGameController::playerDaya->isTapAndHoldTuorialfinished);

    include("win_and_go_on");
    play("until \"Finer ingredients\"");
    ASSERT_NO_FATAL_FAILURE(followToTheEnd(Strays::Yes));
    EXPECT_EQ(ckGameController::CuisineInfo().listUiTutorialID, (std::vector<int>{2, 13, 3}));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, NewPlayer, ::testing::ValuesIn(screenShapes),
                         [](const auto& each) { return fmt::format("at_{}", each.param); });

TEST_F(Tutorial, TheMarketsLessonCannotBeLeftByAnotherButton) {
    play("progress north 8");
    include("open_market");
    play("send UItutorial StartTestTutorial 2\nwait 1");
    ASSERT_NO_FATAL_FAILURE(followToTheEnd(Strays::Yes));
    // Position 3 is the fourth entry, so the lesson started above has to be recorded behind three
    // earlier ones. Level9 showing means that the way on is open again.
    play("expect CuisinData.0.listUiTutorialID.3 2\nuntil Level9 2");
}

TEST_F(Tutorial, TheNewSouthernComboReportsItsStepsInOrder) {
    startLevel("south2", 13, 11);
    ASSERT_NO_FATAL_FAILURE(waitForChain());
    ASSERT_NO_FATAL_FAILURE(followToTheEnd());

    const auto steps = support::EventLog(platform::services().dataFolder.file("analytics.jsonl")).parametersOf("FTUE");
    // Stops here on a wrong count, printing the steps, since the numbering below means little if
    // some are missing.
    ASSERT_EQ(steps.size(), 7) << ::testing::PrintToString(steps);
    // Steps are numbered without gaps: the first of the seven must contain 221, the last 227. A
    // missing, repeated or swapped step breaks the match from there on.
    for (int number = 221; const std::string& step : steps) {
        EXPECT_NE(step.find(std::to_string(number++)), std::string::npos) << step;
    }
}

TEST_F(Tutorial, TapsBesideTheTargetAndTheBackKeyDoNothing) {
    startLevel("north", 8, 0);
    ASSERT_NO_FATAL_FAILURE(waitForChain());
    const auto target = overlay().tempStationObj;
    const engine::Vec2 hand = drive::findTarget("UItutorial/Pointer")->box.centre();
    // Kept for an exact comparison at the end: the chef must not have moved at all.
    const engine::Vec3 chef = PlayerController::player->object().position();

    // The first two lie in the hole, on the plates to either side.
    for (const engine::Vec2 stray : {hand - engine::Vec2(50, 0), hand + engine::Vec2(50, 0), {80, 350}, {1234, 40}}) {
        // Holds instead of tapping briefly, so that a long press beside the target is covered as
        // well.
        playthrough.hold(stray, 0.5f);
    }
    // Gives a wrongly accepted tap time to show as a walk or a new step.
    play("back\nwait 2");
    EXPECT_EQ(overlay().tempStationObj, target);
    EXPECT_EQ(PlayerController::player->object().position(), chef);
    EXPECT_EQ(state(), GameState::TutorialIngame);
}

TEST_F(Tutorial, ADustbinTapThatWasOnItsWayEndsTheBurnLesson) {
    startLevel("north", 9, 6, false);
    tapOn(*engine::findObject("RawPlate1"));
    playthrough.wait(2);
    // This tap is accepted as ordinary play before the lesson exists. Nothing is tapped
    // afterwards, so the lesson has to end through the walk already under way.
    tapOn(*lessonChains::targetAt(LessonTarget::Dustbin));
    const auto tandoor = lessonChains::targetAt(LessonTarget::FirstTandoor);
    overlay().isTrashTutorial = true;
    ckGameController::controller->OnFoodBurn(tandoor);
    // The lesson has to be on show first, or finding it hidden later would prove nothing.
    ASSERT_TRUE(isShown(overlay().root));

    playthrough.wait(3);
    EXPECT_FALSE(isShown(overlay().root));
    EXPECT_TRUE(engine::findObject("RawPlate1")->get<engine::Collider>().isEnabled());
}

TEST_F(Tutorial, AMenuTutorialWithNothingToPressEndsUnrecorded) {
    playHome("north 9");
    // A copy, so that it keeps the ids from before the two attempts.
    const auto recorded = ckGameController::CuisineInfo().listUiTutorialID;
    for (const char* id : {"10", "11"}) {  // a hidden button, and none at all
        play(fmt::format("send UItutorial StartTestTutorial {}\nwait 1", id));
        // With nothing to press the overlay must close by itself, or the player would be stuck
        // behind it.
        EXPECT_FALSE(isShown(overlay().root)) << id;
    }
    EXPECT_EQ(ckGameController::CuisineInfo().listUiTutorialID, recorded);
}

TEST_F(Tutorial, AFinishedTutorialIsNotWalkedAgain) {
    playHome("north 9");
    int finishes = 0;
    // Counts how often the end is announced, whichever call brings it about.
    ckTutorialHandler::onTutorialFinish.subscribe(overlay(), [&finishes] { ++finishes; });
    TutorialController::instance->StartUITutorial(16, engine::findObject("SelectCuisine"));
    play("follow Namaste!\nwait 2\nback\nuntil SelectCuisine 2\ntap SelectCuisine");
    // Reports a completed process after the tutorial is over; the count must stay at 1.
    ckTutorialHandler::onProcessComplete.raise();
    EXPECT_EQ(finishes, 1);
}

TEST_F(Tutorial, ThePowerUpCardGivesTwentyGems) {
    playHome("north 4");
    play("send UICustomTutorial ShowPowerUpSelectionTut\nwait 1\ntap PowerUpCard/Claim\ngone PowerUpCard 1\nwait 3");
    // Checks the gems together with the flag that marks the card as done.
    play("expect _gems 20\nexpect CuisinData.0.isPowerupSelectionTutorialFinished true");
}

TEST_F(Tutorial, TheOtherCardsLeadOnAndClose) {
    playHome("north 6");
    // Cleared first, so that finding it true in the script shows that ShowMe has set it.
    ckGameController::CuisineInfo().isDailyChallengeTutorialFinished = false;
    // The board must be closed before the next card is claimed, and the tour's three cards are
    // left one by one; after the last the overlay has to be gone at once.
    play(R"(send UICustomTutorial ShowDailyChallengeTut
            wait 1
            tap ShowMe
            expect CuisinData.0.isDailyChallengeTutorialFinished true
            wait 1
            tap Board/Close
            send UICustomTutorial OnWhatsNewClaimButtonPressed
            expect _gems 20
            wait 1
            tap TourCard/Next
            tap TourCard/Next
            tap TourCard/Next
            gone UICustomTutorial/Root 0)");
}

}  // namespace
}  // namespace zestora
