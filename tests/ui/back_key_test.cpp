/*
 * Checks which of several open things one press of the back key closes. Each row of the table
 * holds script commands that open them from the home screen, the paths that must close and the
 * paths that must stay. The single test body plays the row, presses the key once and compares. A
 * row with nothing to close describes a state in which the key is blocked.
 */
#include "core/game/game_controller.h"
#include "support/game_test.h"

namespace zestora {
namespace {

using Paths = std::vector<std::string>;

/// Several things are open at once, and one press chooses between them.
struct Choice {
    // Becomes part of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts there.
    std::string name;
    std::string opening;  ///< commands, from the home screen
    // Must be open before the press and shut after it. Empty when the key should do nothing.
    Paths closed;
    // Must be open after the press. These are not checked beforehand.
    Paths staying;
};

// GoogleTest prints a parameter with this, so a failure names the row instead of dumping its
// bytes.
std::ostream& operator<<(std::ostream& out, const Choice& choice) {
    return out << choice.name;
}

// Builds one command for each screen, in the order given: UIPopupInfo and UIRateUs become "send
// UIPopupInfo Show" and "send UIRateUs Show", each ended by a newline so that more commands can be
// appended directly.
std::string show(std::initializer_list<std::string_view> screens) {
    std::string commands;
    for (const std::string_view screen : screens) {
        commands += fmt::format("send {} Show\n", screen);
    }
    return commands;
}

// Each route to a deeper screen extends the one before it and ends in a newline. Constants in one
// source file are initialised from top to bottom, so these strings and the paths below must stay
// above the table that copies them.
const std::string toCuisines = "tap SelectCuisine\nwait 1\n";
const std::string toLevels = toCuisines + "tap UICuisineScreen/NorthernDelight\nuntil Level9\nwait 1\n";
const std::string toPreLevel = toLevels + "tap Level9\nwait 2\n";
const std::string toBanner = toPreLevel + "tap UIPreLevelSelection/Play\nuntil StartBanner\n";
const std::string toSettings = "tap UIHomeScreen/Settings\nwait 1\n";

const std::string info = "UIPopupInfo/Root";
const std::string warning = "UIPopupsWarning/Root";
const std::string settings = "UISettingsPanel/Root";
const std::string challenges = "UIDailyChallengePopUp/Root";
const std::string dailyReward = "DailyRewardManager/Root";
const std::string gemShortage = "UIInsufficientGemsPopup/Root";
const std::string coinShortage = "UIInsufficientCoin/Root";
const std::string noSupplies = "UIOutofSupplies/Root";
const std::string videoOffer = "UIVideoAdAI/Root";
const std::string placeholderAd = "DummyAdController/Root";
const std::string festivalInfo = "HoliInfoPopup/Root";
const std::string store = "ckIAPData/Root";
const std::string home = "UIHomeScreen/Root";

// In the order in which the key looks at them.
const Choice choices[] = {
    {"ATutorialBlocksIt",
     toLevels + "tap UILevelSelect/Market\nsend UItutorial StartTestTutorial 3",
     {},
     {"UIMarket/Root"}},
    {"TheRatingBlocksIt", show({"UIPopupInfo", "UIRateUs"}), {}, {info, "UIRateUs/Root"}},
    {"AnExplainingCardBlocksIt", show({"UIPopupInfo"}) + "send UICustomTutorial ShowDailyChallengeTut", {}, {info}},
    {"SignOutBeforeAWarning",
     toSettings + "tap Account\n" + show({"UIPopupsWarning"}),
     {"SignOutQuestion"},
     {warning, settings}},
    {"TheFestivalWarningAndANotice",
     toLevels + show({"HoliEventWarningPopup", "UIPopupInfo"}),
     {"HoliEventWarningPopup/Root", info},
     {}},
    {"TheUnlockOfferBeforeANotice",
     toCuisines + "tap SouthernDelight/Offer\n" + show({"UIPopupInfo"}),
     {"UnlockCuisinePopup/Root"},
     {info}},
    {"TheChallengesAndANotice", show({"UIDailyChallengePopUp", "UIPopupInfo"}), {challenges, info}, {}},
    {"TheChallengesAlone", show({"UIDailyChallengePopUp"}), {challenges}, {home}},
    {"TheDailyRewardBeforeAWarning", show({"DailyRewardManager", "UIPopupsWarning"}), {dailyReward}, {warning}},
    {"ANoticeBeforeTheDailyReward", show({"DailyRewardManager", "UIPopupInfo"}), {info}, {dailyReward}},
    {"TheCuisinesBeforeANotice", toCuisines + show({"UIPopupInfo"}), {"UICuisineScreen/Root"}, {info}},
    {"AWarningBeforeANotice", show({"UIPopupsWarning", "UIPopupInfo"}), {warning}, {info}},
    {"ANoticeBeforeThePlaceholderAd", show({"UIPopupInfo", "DummyAdController"}), {info}, {placeholderAd}},
    {"ThePlaceholderAdBeforeTheSettings", toSettings + show({"DummyAdController"}), {placeholderAd}, {settings}},
    {"TheResetQuestionBeforeTheSettings", toSettings + "tap Reset", {"ResetQuestion"}, {settings}},
    {"TheSettingsBeforeAVideoOffer", toSettings + show({"UIVideoAdAI"}), {settings}, {videoOffer}},
    {"ABannerBlocksThePause", toBanner, {}, {"UIGameInfo/StartBanner"}},
    {"ANoticeBeforeThePause",
     toBanner + "wait 6\ntap LevelHud/Pause\n" + show({"UIPopupInfo"}),
     {info},
     {"UIPause/Root"}},
    {"AVideoOfferBeforeTheSupplies", show({"UIOutofSupplies", "UIVideoAdAI"}), {videoOffer}, {noSupplies}},
    {"TheFestivalGiftBeforeItsRules",
     toLevels + show({"HoliRewardUnlockPopup", "HoliInfoPopup"}),
     {"HoliRewardUnlockPopup/Root"},
     {festivalInfo}},
    {"TheFestivalRulesAndAShortage", show({"HoliInfoPopup", "UIInsufficientCoin"}), {festivalInfo, coinShortage}, {}},
    {"TheSuppliesBeforeTheGems",
     toPreLevel + show({"UIOutofSupplies"}) + "send UIInsufficientGemsPopup ShowNewPopup",
     {noSupplies},
     {gemShortage}},
    {"TheGemsBeforeTheCoins", show({"UIInsufficientGemsPopup", "UIInsufficientCoin"}), {gemShortage}, {coinShortage}},
    {"TheCoinsBeforeTheStore", "tap CoinGroup\n" + show({"UIInsufficientCoin"}), {coinShortage}, {store}},
    {"TheCreditsBeforeTheSettings", toSettings + "tap Credits", {"UICredits/Root"}, {settings}},
    {"TheStore", "tap CoinGroup", {store}, {}},
    {"TheMarket", toLevels + "tap UILevelSelect/Market", {"UIMarket/Root"}, {}},
};

class BackKey : public support::GameTest, public ::testing::WithParamInterface<Choice> {
protected:
    // An object that is active itself but sits under an inactive parent counts as closed.
    static bool isOpen(const std::string& path) { return drive::findAnyObject(path).isActiveInHierarchy(); }
};

TEST_P(BackKey, Closes) {
    // Sets up a cloud account before the game starts, for the row that taps Account and expects
    // the sign-out question.
    play(R"(settings {"cloud": {"account": "tamsi", "folder": "$DATA/cloud"}})");
    playHome("north 8");
    // The newline is added here, so a row may end its commands with or without one.
    play(GetParam().opening + "\nwait 0.5");
    for (const std::string& path : GetParam().closed) {
        // Without this check a thing that never opened would pass as closed below.
        ASSERT_TRUE(isOpen(path)) << path;
    }

    play("back\nwait 0.9");
    for (const std::string& path : GetParam().closed) {
        EXPECT_FALSE(isOpen(path)) << path;
    }
    // Shows that the press did not go through to a second thing.
    for (const std::string& path : GetParam().staying) {
        EXPECT_TRUE(isOpen(path)) << path;
    }
    // A press that nothing takes on the home screen would open the quit question, so it must stay
    // shut in the blocked rows too.
    EXPECT_FALSE(isOpen("UIGameQuit/Root"));
    // The game is paused exactly when the pause screen is open. In the banner row both sides are
    // false, and in the row with a notice over the pause screen both are true.
    EXPECT_EQ(ckGameController::controller->gameState == GameState::Pause, isOpen("UIPause/Root"));
}

// With an empty prefix the tests are called BackKey.Closes/TheStore and so on, taking the last
// part from the row.
INSTANTIATE_TEST_SUITE_P(, BackKey, ::testing::ValuesIn(choices), [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace zestora
