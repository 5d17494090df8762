/*
 * Tests the ways into a cuisine: buying it with gems, earning it with stars, tapping its card in
 * the strip or on the world map, and the story cut-ins that play on arrival or after a level. Most
 * tests start from a saved record given as JSON, drive the menus with a script of timed commands,
 * and compare the saved record or the current cuisine. The cut-in tests also call the story
 * controller directly, to repeat a request or to look at its panel.
 */
#include "actors/coin_counter.h"
#include "core/kitchen_scene/level_controller.h"
#include "core/level/level_configure.h"
#include "engine/draw/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/menus_test.h"
#include "ui/ingame/hud.h"
#include "ui/menus/cuisine_screen.h"
#include "ui/menus/progressive_story_controller.h"

#include <algorithm>

namespace zestora {
namespace {

class Cuisines : public support::MenusTest {
protected:
    // Starts from the given saved record and opens the cuisine cards. The wait gives the screen
    // time to open before a test taps it.
    void reachCards(const std::string& record = "{}") {
        reachHome(record);
        play("tap SelectCuisine\nwait 0.5");
    }

    static UIProgressiveStoryController& cutIns() { return *UIProgressiveStoryController::instance; }
};

TEST_F(Cuisines, ThePriceRisesWithTheMissingStars) {
    reachHome();
    const struct {
        // missing is how many stars the player falls short, and is zero or negative when there are
        // enough. The price goes up in steps of 26 for card 2, 36 for card 3 and 44 for card 4: 24
        // missing stars cost one step of 26, and 25 cost two, 52.
        int cardId, missing, gems;
    } cases[] = {{2, -5, 0},   {2, 0, 0},     {2, 1, 26},    {2, 24, 26},  {2, 25, 52},
                 {3, 99, 108}, {3, 100, 144}, {4, 449, 440}, {4, 460, 484}};
    for (const auto& [cardId, missing, gems] : cases) {
        // Card ids count from 1 and the list from 0. The player is taken to hold 42 stars, so 25
        // missing means a requirement of 67.
        ckLevelController::instance->iCusineUnlockLevels.at(static_cast<std::size_t>(cardId - 1)) = 42 + missing;
        EXPECT_EQ(UICuisineScreen::StarDifferenceValue(cardId), gems) << missing;
    }
}

TEST_F(Cuisines, GemsUnlockACuisineOnce) {
    reachCards(R"({"_gems": 120})");
    // 38 stars are missing from 80, which costs 52 and leaves 68 of the 120 gems. The send repeats
    // the purchase right after the tap, and a second charge would leave 16.
    play(R"(until "42 out of 80" 0
            tap SouthernDelight/Offer
            wait 0.5
            tap UnlockCuisinePopup/Unlock
            send UnlockCuisinePopup CuisineUnlockByGems
            wait 1
            expect _gems 68
            expect CuisinData.1.isCuisineIntroduced true
            gone "42 out of 80" 0
            tap UICuisineScreen/SouthernDelight
            until "Tap to continue" 5)");
    EXPECT_EQ(ckGameController::CurrentCusine(), EnumCusine::Southern);
}

TEST_F(Cuisines, TooFewGemsUnlockNothing) {
    // One gem short of the price of 52.
    reachCards(R"({"_gems": 51})");
    play(R"(tap SouthernDelight/Offer
            wait 0.5
            tap UnlockCuisinePopup/Unlock
            wait 1
            tap UIInsufficientGemsPopup/Close
            wait 1
            back
            until NorthernDelight 1
            expect _gems 51
            expect CuisinData.1.isCuisineIntroduced false)");
}

TEST_F(Cuisines, StarsUnlockTheLowerOfTwoCuisinesFirst) {
    reachCards(R"({"iCurrentStars": [200, 0, 0, 0]})");
    // While the pointer shows, the cuisine is not yet recorded as introduced. The tap records it,
    // and the next cuisine stays locked although the player holds 200 stars.
    play("until UItutorial/Pointer 1\nexpect CuisinData.1.isCuisineIntroduced false\ntap "
         "UICuisineScreen/SouthernDelight\nwait 1");
    EXPECT_EQ(ckGameController::CurrentCusine(), EnumCusine::Southern);
    play("expect CuisinData.1.isCuisineIntroduced true\nexpect CuisinData.2.isCuisineIntroduced false");
}

TEST_F(Cuisines, OnANarrowScreenTheStripShrinksSoThatEveryCardIsWhole) {
    // The size is set before the menus are reached, so they open on the narrow screen.
    play("size 1024x768");
    reachCards(R"({"iCurrentStars": [150, 150, 150, 0],
        "CuisinData": [{}, {"isCuisineIntroduced": true}, {"isCuisineIntroduced": true}]})");
    play("until UItutorial/Pointer 2");
    const engine::Box screen = drive::findAnyObject("UICuisineScreen").worldBox();
    // These are the first and the last of the four cuisines, so if both fit, the ones between them
    // do too.
    for (const char* card : {"NorthernDelight", "IndoChinese"}) {
        const engine::Box box = drive::findAnyObject(fmt::format("UICuisineScreen/{}/Face", card)).worldBox();
        EXPECT_TRUE(screen.contains(box.min) && screen.contains(box.max)) << card;
    }
    // The strip has not been scrolled, so the cards fit because it shrank.
    EXPECT_NEAR(uiRoot().cuisineScreen->scrolRect->offset().x, 0, 0.5);
    play("tap UICuisineScreen/IndoChinese\nwait 1");
    EXPECT_EQ(ckGameController::CurrentCusine(), EnumCusine::IndoChiense);
}

TEST_F(Cuisines, OneThatIsComingSoonCannotBeBought) {
    reachHome();
    // A requirement of -1 marks the second cuisine as coming soon. It is set before the cards are
    // opened.
    ckLevelController::instance->iCusineUnlockLevels.at(1) = -1;
    play(R"(tap SelectCuisine
            wait 0.5
            gone SouthernDelight/Offer 0
            tap SouthernDelight/ComingSoon
            wait 0.5
            gone UnlockCuisinePopup/Unlock 0)");
}

TEST_F(Cuisines, ASecondTapDoesNotStartTheFirstLevelAgain) {
    // The card's handler is called again 0.7 seconds after the tap, followed by the back key,
    // while the first level is on its way. The start event must still be logged only once.
    play(R"(until Skip
            tap Skip
            until SelectCuisine
            tap SelectCuisine
            until UItutorial/Pointer 1
            wait 0.5
            tap NorthernDelight
            wait 0.7
            send UICuisineScreen OnCardSelectPlay 1
            back
            until CloseRecipe 9)");
    EXPECT_EQ(std::ranges::count(events().names(), "Level1_Tutorial_start"), 1);
}

TEST_F(Cuisines, EveryCardOfTheWorldMapOpensItsKitchen) {
    // Advances with the loop, so the names have to stay in the order of cuisineAt.
    int index = 0;
    for (const std::string card : {"NorthernDelight", "SouthernDelight", "CoastalDelight", "IndoChinese"}) {
        // The arrival cut-ins are listed as already shown, so none comes between the tap and the
        // level list.
        reachHome(R"({"pStoryShown": [3, 5, 7], "CuisinData": [{}, {"isCuisineIntroduced": true},
            {"isCuisineIntroduced": true}, {"isCuisineIntroduced": true}]})");
        play("send UIWorldmap Show\nwait 0.5\ntap UIWorldmap/" + card + "\nuntil Level1 3");
        EXPECT_EQ(ckGameController::CurrentCusine(), cuisineAt(index++));
        // Ends this game so that the next turn can start from a fresh record.
        play("quit");
    }
}

TEST_F(Cuisines, TheWorldMapBreaksALockAndPointsAtTheCard) {
    reachHome(R"({"iCurrentStars": [80, 0, 0, 0]})");
    // The pointer must still be absent after 3.5 seconds and appear within the next one.
    play("send UIWorldmap Show\nwait 3.5\ngone UItutorial/Pointer 0\nuntil UItutorial/Pointer 1");
    play("tap UIWorldmap/SouthernDelight\nwait 1");
    EXPECT_EQ(ckGameController::CurrentCusine(), EnumCusine::Southern);
}

TEST_F(Cuisines, AnArrivalCutInWaitsFourSecondsAndComesOnce) {
    reachCards(R"({"CuisinData": [{}, {"isCuisineIntroduced": true}]})");
    // The first tap comes just after the four seconds in which the cut-in holds the screen. The
    // record then lists it as shown, and the level list follows.
    play(R"(tap UICuisineScreen/SouthernDelight
            wait 4.2
            tap 640 360
            wait 1.5
            tap 640 360
            tap 640 360
            expect pStoryShown [3]
            until Level1 2)");
    // Asking again for a cut-in that is on record must leave the controller hidden.
    cutIns().CheckForPStory(PStoryType::CusineStart);
    EXPECT_FALSE(cutIns().root->isActiveSelf());
}

TEST_F(Cuisines, AnArrivalCutInIsBuiltHiddenFromTheTapAndReadiedUntilItOpens) {
    reachCards(R"({"CuisinData": [{}, {"isCuisineIntroduced": true}]})");
    play("tap UICuisineScreen/SouthernDelight\nwait 0.2");
    ASSERT_EQ(cutIns().root->childCount(), 1);
    // Kept as a reference because its address is compared below, to tell this panel from one built
    // later.
    const engine::Object& readied = cutIns().root->child(0);
    EXPECT_FALSE(readied.isActiveInHierarchy());
    // Copied out of the panel, so isNamed still works when the panel is gone.
    const engine::Texture picture = readied.findChild("BgImage")->get<engine::Image>().sprite.texture();
    // True while some batch in the scene's ahead list uses the panel's picture, which is how a
    // hidden panel can have its texture readied before it is drawn.
    const auto isNamed = [&picture] {
        return std::ranges::any_of(engine::drawScene().ahead,
                                   [&picture](const engine::Batch& batch) { return batch.texture == picture; });
    };
    EXPECT_TRUE(isNamed());

    play("until \"Tap to continue\" 5");
    ASSERT_EQ(cutIns().root->childCount(), 1);
    EXPECT_EQ(&cutIns().root->child(0), &readied) << "the readied panel is the one shown";
    play("tap 640 360\ngone UIProgressiveStoryController/Root 2");
    EXPECT_EQ(cutIns().root->childCount(), 0);

    // One seen already is not built again, and one that the cuisine entered does not show is let go.
    cutIns().readyCuisineStart(EnumCusine::Southern);
    EXPECT_EQ(cutIns().root->childCount(), 0);
    // The current cuisine is still the Southern one, so the check that follows finds a panel it
    // does not want and must drop it along with its entry in the ahead list.
    cutIns().readyCuisineStart(EnumCusine::Coastal);
    EXPECT_EQ(cutIns().root->childCount(), 1);
    cutIns().CheckForPStory(PStoryType::CusineStart);
    EXPECT_EQ(cutIns().root->childCount(), 0);
    EXPECT_FALSE(cutIns().root->isActiveSelf());
    EXPECT_FALSE(isNamed());
}

TEST_F(Cuisines, ALevelCutInRepeatsAndReplacesTheOneOnShow) {
    // Cut-in 1 is already on record, yet it must play again: unlike an arrival, a level's cut-in
    // is not limited to one showing.
    reachHome(R"({"pStoryShown": [1], "CuisinData": [{"currentLevel": 12}]})");
    cutIns().CheckForPStory(PStoryType::LevlComplete);
    play("wait 4.5\ntap 640 360");
    // Asked for while the tapped one is still going away. Only one panel may remain, and it must
    // play through to its end.
    cutIns().CheckForPStory(PStoryType::LevlComplete);
    play("wait 3");
    EXPECT_EQ(cutIns().root->childCount(), 1);
    play("until \"Tap to continue\" 2\ntap 640 360\nuntil SelectCuisine 2");
}

TEST_F(Cuisines, TheTapFadesTheDialogueOut) {
    reachHome();
    cutIns().ShowPStory(cutIns().StoryElements.front());
    play("wait 4.5");
    // The panel has to outlive the fade, since this reference is read again after the tap.
    const engine::Text& dialogue = cutIns().root->child(0).findChild("BgImage/bottom/Text")->get<engine::Text>();
    EXPECT_FLOAT_EQ(dialogue.color.a, 1);
    cutIns().StoryClicked();
    play("wait 0.7");
    EXPECT_FLOAT_EQ(dialogue.color.a, 0);
}

TEST_F(Cuisines, ALevelCutInComesBetweenTheWinAndTheMarket) {
    playHome("north 12");
    // Continue leads to level 13, so the test goes back a day to replay level 12, whose win brings
    // the cut-in.
    play("tap Continue\nuntil Level13\nwait 1\ntap PreviousDay\nwait 1\ntap Level12\nwait 1");
    play("tap UIPreLevelSelection/Play\nwait 6");
    // Just enough coins for one star, so that running out of time counts as a win.
    CkCoinCounter::IncrementCoinScore(LevelConfigure::OneStarCoinsValue());
    uiRoot().hud->ingameHud.TimeOver();
    play(R"(until Win/Next
            wait 3
            tap Win/Next
            until "A whole day in a kitchen" 2
            tap 640 360
            until "Tap to continue" 4
            tap 640 360
            gone UIProgressiveStoryController/Root 2
            expect pStoryShown [1]
            until UIMarket/Root 0)");
}

TEST_F(Cuisines, EveryListedCutInExistsAndAMissingOneShowsNothing) {
    reachHome();
    // A prefab name that does not exist must leave the controller hidden.
    cutIns().ShowPStory({.PrefebName = "nowhere"});
    EXPECT_FALSE(cutIns().root->isActiveSelf());
    for (const StoryElement& element : cutIns().StoryElements) {
        cutIns().ShowPStory(element);
        // No cut-in is closed before the next is shown, so each has to replace the last and bring
        // up its own dialogue within a second.
        play(fmt::format("until \"{}\" 1", element.Dialogue));
    }
}

}  // namespace
}  // namespace zestora
