/*
 * Checks the info popup, the warning popup and the reader of their texts. A popup is given a
 * target object and the name of an operation, and calls it by that name when its button is
 * pressed. A listener in the scene writes down each call it gets, so a test can compare which
 * calls came, how often and in what order. The popup tests begin on the home screen with game time
 * stopped.
 */
#include "support/menus_test.h"
#include "ui/menus/popup_info.h"
#include "ui/menus/popups_warning.h"

namespace zestora {
namespace {

/// Counts the messages that the popups send it.
class NoticeListener final : public engine::Component {
public:
    // The popups know these operations only as strings, so a method has to be registered here
    // under the name that the tests pass.
    static void expose(engine::Operations<NoticeListener>& operation) {
        operation("Yes", &NoticeListener::Yes);
        operation("No", &NoticeListener::No);
        operation("Complain", &NoticeListener::Complain);
    }

    // Each call adds a word and a space, so "yes no " proves one call of each, in that order.
    std::string heard;

private:
    void Yes() { heard += "yes "; }
    void No() { heard += "no "; }
    // Opens a new notice from inside the button call of the old one, while that one is about to
    // close.
    void Complain() { uiPopups().infopopup->showNotice(InfoText::NoVideo); }
};

ENGINE_COMPONENT(NoticeListener);

class Notices : public support::MenusTest {
protected:
    /// Paused, since the popups must not depend on game time.
    void SetUp() override {
        reachHome();
        target = engine::sceneRoot().addChild("Listener");
        listener = target->add<NoticeListener>();
        // Comes after reachHome, so the way to the home screen still runs with game time moving.
        engine::setTimeScale(0);
    }

    static UIPopupInfo& info() { return *uiPopups().infopopup; }

    engine::Ref<engine::Object> target;
    engine::Ref<NoticeListener> listener;
};

TEST(PopupTexts, KeepTheirPlacesAtAnyDepthAndWithATextMissing) {
    // The two Data elements lie at different depths and each lacks one of its texts. They must
    // still come out as two entries in document order, with the trailing space of the second kept.
    const auto entries =
        readPopUpTexts("<A><B><Data><title>One</title></Data></B><Data><Descripton>You need </Descripton></Data></A>");
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].Title, "One");
    EXPECT_EQ(entries[1].Descriptaion, "You need ");
}

TEST_F(Notices, ALayOverBringsItsDimmerAndTakesItAway) {
    info().ShowLayOverinfo(0, "Header", "Message");
    play("until BackPanel 0\nwait 0.5\ntap UIPopupInfo/Close\ngone BackPanel 0\ngone UIPopupInfo/Root 1");
}

TEST_F(Notices, APlainOkOnlyCloses) {
    // A target and an operation are passed, yet the label "OK" makes the button close the popup
    // without calling them.
    info().ShowGeneralInfo(0, "Header", "Message", "OK", target, "Yes").Show();
    play("wait 0.5\ntap UIPopupInfo/OK\nuntil SelectCuisine 0.5");
    EXPECT_EQ(listener->heard, "");
}

TEST_F(Notices, EachButtonCallsItsTargetOnce) {
    // The listener lives through both rounds, so its text grows from "yes " to "yes no ". The
    // operations sent after the tap act as further presses during closing and must add nothing.
    for (const std::string button : {"WatchAd", "Close"}) {
        info().ShowGeneralInfoForVideoAd(10, "Header", "Message", "WATCH AD", target, "Yes", target, "No").Show();
        play("wait 0.5\ngone UIPopupInfo/OK 0\ntap UIPopupInfo/" + button);
        play("send UIPopupInfo OnOkButton\nsend UIPopupInfo OnCloseButton\nuntil SelectCuisine 0.5");
    }
    EXPECT_EQ(listener->heard, "yes no ");
}

TEST_F(Notices, ANoticeShownWhileTheLastOneClosesStays) {
    info().ShowGeneralInfo(0, "Header", "Message", "TRY", target, "Complain").Show();
    // The wait of two seconds outlasts the closing of the first popup, which must not take the new
    // notice with it.
    play("wait 0.5\ntap UIPopupInfo/OK\nwait 2\nuntil \"No Video\" 0\ntap UIPopupInfo/OK\nuntil SelectCuisine 0.5");
}

TEST_F(Notices, ARewardDoesNotLingerUnderTheNextNotice) {
    info().ShowGeneralRewardPopUp(InfoText::VideoReward, UIDailyBonusType::COINS, 25).Show();
    play("until \"X 25\" 0.5");
    // The next notice uses the same popup, so the reward's amount has to be cleared when it is
    // shown.
    info().showNotice(InfoText::NoInternet);
    play("wait 0.5\ngone \"X 25\" 0");
}

TEST_F(Notices, TheWarningCallsItsTargetOnceAndOnlyForYes) {
    uiPopups().warning->SetWarningMessage("Sure?", "Really?", target, "Yes", true);
    play("wait 0.5\ntap UIPopupsWarning/No\nuntil SelectCuisine 0.1");
    EXPECT_EQ(listener->heard, "");

    uiPopups().warning->SetWarningMessage("Sure?", "Really?", engine::Sprite::named("ui/icons/gem"), "5 gems", target,
                                          "Yes", false);
    // The extra OnYesButton stands for a second press while the popup closes. The target must
    // still hear a single "yes".
    play("wait 0.5\nuntil \"5 gems\" 0\ntap UIPopupsWarning/Yes\nsend UIPopupsWarning OnYesButton");
    play("until SelectCuisine 0.5");
    EXPECT_EQ(listener->heard, "yes ");
}

TEST_F(Notices, GoToShopOpensTheStore) {
    // Undoes the pause made in SetUp, for this test alone.
    engine::setTimeScale(1);
    const auto hud = engine::findObject("UIHUD");
    // The label is not "OK", so the press calls OnCoinButton on the HUD, and that must bring up
    // the store.
    info().ShowGeneralInfo(InfoText::NoCoinsForLevel, "Header", "Message", "GO TO SHOP", hud, "OnCoinButton").Show();
    play("wait 0.5\ntap UIPopupInfo/OK\nuntil ckIAPData/Close 2");
}

}  // namespace
}  // namespace zestora
