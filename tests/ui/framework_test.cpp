/*
 * Tests what the menus share: the stack of open screens, the pieces that fly to a target, the
 * penalty text, the exit question and the back key. The stack is tested with probe screens that
 * note each message they get, so a test can compare the exact sequence. The rest runs on the real
 * menus, with waits placed just before and just after the moment something should happen.
 */
#include "core/game/game_controller.h"
#include "engine/ui/text.h"
#include "support/game_test.h"
#include "ui/framework/base_property.h"
#include "ui/framework/feedback.h"
#include "ui/framework/fly_to_pos.h"
#include "ui/framework/ui_root.h"

namespace zestora {
namespace {

/// A screen that writes down the messages of the stack.
class ProbeScreen final : public UIBaseProperty {
public:
    static void expose(engine::Operations<ProbeScreen>& operation) {
        operation.base<UIBaseProperty>();
        // Not an override like the other two, so it is registered to be callable by its name.
        operation("ShowRootReverse", &ProbeScreen::ShowRootReverse);
    }

    void HideRoot() override { heard += "covered "; }
    void ShowRoot() override { heard += "uncovered "; }
    void ShowRootReverse() { heard += "returned "; }

    std::string heard;
};

ENGINE_COMPONENT(ProbeScreen);

class Framework : public support::GameTest {
protected:
    // Every test starts on the home screen with the same saved progress.
    void SetUp() override { playHome("north 8"); }

    static ProbeScreen& screenNamed(std::string name) {
        // The name matters: the stack reports removed screens by name and treats one under
        // UIPreLevelSelection differently.
        engine::Object& object = uiRoot().object().addChild(std::move(name));
        auto& screen = object.add<ProbeScreen>();
        screen.root = object.addChild("Root");
        return screen;
    }

    static std::size_t piecesInFlight() { return engine::sceneRoot().findAllInChildren<UIFlyToPos>().size(); }
};

TEST_F(Framework, TheStackHoldsEachScreenOnceAndTellsThoseThatItCovers) {
    // Takes the home screen's own entries off the stack, so the size checked below counts the
    // probes alone.
    uiRoot().ClearNavigations();
    auto& first = screenNamed("First");
    auto& second = screenNamed("Second");
    first.Show();
    // Showing the screen that is already on top sends no message and adds no entry.
    first.Show();
    EXPECT_EQ(first.heard, "");

    second.Show();
    // First is already in the stack, so it moves to the top and covers Second. The size stays at
    // 2.
    first.Show();
    EXPECT_EQ(first.heard, "covered ");
    EXPECT_EQ(second.heard, "covered ");
    EXPECT_EQ(uiRoot().navigations.rootObjs.size(), 2);

    // First is on top now, so this call removes First and uncovers Second.
    second.Hide();
    EXPECT_EQ(uiRoot().navigations.lastObjectRemoved, "First") << "a pop takes the top, whoever asks";
    EXPECT_EQ(second.heard, "covered uncovered ");
    second.Hide();
    // The stack is already empty here, and one Hide too many must do no harm.
    second.Hide();
    EXPECT_EQ(uiRoot().navigations.lastObjectRemoved, "");
}

TEST_F(Framework, TheScreenUnderThePreLevelScreenComesBackInReverse) {
    auto& below = screenNamed("Below");
    auto& preLevel = screenNamed("UIPreLevelSelection");
    below.Show();
    preLevel.Show();
    preLevel.Hide();
    EXPECT_EQ(below.heard, "covered returned ");
}

TEST_F(Framework, ARewardIsHandedOutOnTimeEvenWhenThePoolIsEmpty) {
    for (const bool poolIsEmpty : {false, true}) {
        // Takes pieces until none is left, which empties the pool for the second round.
        while (poolIsEmpty && UIFlyToPos::take("diamond", {})) {
        }
        // Counted after the pool is drained, so pieces taken by the loop are part of the baseline.
        const std::size_t idle = piecesInFlight();
        bool finished = false;
        uiRoot().finalRewardSet.gemValue = 3;
        uiRoot().PlayRewardCollectedEffect("diamond", {0, -4, 0}, {0, 4, 0}, [&finished] { finished = true; });

        // The reward is due between 1.35 and 1.55 seconds, whether or not any piece is there to
        // fly.
        playthrough.wait(1.35f);
        EXPECT_EQ(piecesInFlight() > idle, !poolIsEmpty);
        EXPECT_FALSE(finished);
        playthrough.wait(0.2f);
        EXPECT_TRUE(finished);
        // The amount must still be readable when the callback has run, and is cleared only
        // afterwards.
        EXPECT_EQ(uiRoot().finalRewardSet.gemValue, 3);
        playthrough.wait(2);
        EXPECT_EQ(uiRoot().finalRewardSet.gemValue, 0);
        EXPECT_EQ(piecesInFlight(), idle);
    }
}

TEST_F(Framework, CoinsAndSuppliesReachTheirTargetsAndReturnToThePool) {
    uiRoot().PlayCoinToHUD({0, -4, 0});
    uiRoot().PlayHUDtoSupply(engine::findObject("SelectCuisine"));
    playthrough.wait(0.45f);
    EXPECT_GT(piecesInFlight(), 0) << "the supplies set off at once";
    playthrough.wait(5);
    EXPECT_EQ(piecesInFlight(), 0);
}

TEST_F(Framework, TheExitPopupStaysOrSavesAndQuits) {
    play("back\nwait 1.1\ntap Stay\ngone UIGameQuit/Root 1\nback\nwait 1.1");
    // A change made just before quitting, which the restarted game below can only know if it was
    // saved.
    ckGameController::playerDaya->isMusicDisabled = true;
    play("tap QuitGame\nwait 0.4");
    // The quit is requested between 0.4 and 0.7 seconds after the tap.
    EXPECT_FALSE(playthrough.game().world.isQuitRequested());
    playthrough.wait(0.3f);
    EXPECT_TRUE(playthrough.game().world.isQuitRequested());
    play("kill\nuntil SelectCuisine\nexpect isMusicDisabled true");
}

TEST_F(Framework, TwoQuickPenaltiesShowAsOneSum) {
    UIFeedback::instance->SetTrashFeedback(-5);
    playthrough.wait(0.2f);
    // Comes while -5 is still on show, so the text must read -12 rather than a second number.
    UIFeedback::instance->SetTrashFeedback(-7);
    play("until \"-12\" 0.2\ngone \"-12\" 0.5");
    EXPECT_EQ(UIFeedback::instance->trashVal, 0);
}

TEST_F(Framework, TheBackKeyClosesOneThingAtATimeAndOnlyOnceASecond) {
    play("tap SelectCuisine\nuntil NorthernDelight\ntap NorthernDelight\nuntil Level9\nwait 1\ntap Level9\nwait 2");
    for (const char* uncovered :
         {"UILevelSelect/Root", "UICuisineScreen/Root", "SelectCuisine", "UIGameQuit/Root", "SelectCuisine"}) {
        // The second press falls within the same second and must be ignored, or two screens would
        // close. The wait of 1.1 seconds lets the next press count.
        play("back\nback\nwait 1.1");
        EXPECT_TRUE(drive::isPresent(uncovered)) << uncovered;
    }
}

TEST_F(Framework, TheBackKeyPausesAndResumesALevel) {
    play("tap SelectCuisine\nuntil NorthernDelight\ntap NorthernDelight\nuntil Level9\nwait 1\ntap Level9\nwait 2");
    // The key does nothing while the start banner is up, so the press waits until it has gone.
    play("tap UIPreLevelSelection/Play\nwait 8\nback\nwait 0.5");
    EXPECT_EQ(ckGameController::controller->gameState, GameState::Pause);
    play("back\nwait 1");
    EXPECT_EQ(ckGameController::controller->gameState, GameState::InGame);
}

}  // namespace
}  // namespace zestora
