// What the scene may set on the root and its popups. It is kept apart because it must know every screen.

#include "devtools/cheat_manager.h"
#include "economy/iap_data.h"
#include "economy/insufficient_coin.h"
#include "economy/insufficient_gems_popup.h"
#include "economy/market.h"
#include "economy/outof_supplies.h"
#include "economy/shop.h"
#include "engine/scene/object.h"
#include "kitchen/recipe/food_process.h"
#include "liveops/daily_challange.h"
#include "liveops/daily_challenge_pop_up.h"
#include "liveops/daily_reward_manager.h"
#include "liveops/holi_level.h"
#include "liveops/holi_notices.h"
#include "liveops/holi_reward_unlock_popup.h"
#include "liveops/rate_us.h"
#include "online/dummy_ad_controller.h"
#include "online/video_ad_ai.h"
#include "ui/framework/popups.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/game_info.h"
#include "ui/ingame/game_quit.h"
#include "ui/ingame/hud.h"
#include "ui/ingame/pause.h"
#include "ui/ingame/result_screen.h"
#include "ui/ingame/tutorial/custom_tutorial.h"
#include "ui/ingame/tutorial/hand.h"
#include "ui/ingame/tutorial/tutorial.h"
#include "ui/menus/credits.h"
#include "ui/menus/cuisine_screen.h"
#include "ui/menus/home_screen.h"
#include "ui/menus/level_select.h"
#include "ui/menus/popup_info.h"
#include "ui/menus/popups_warning.h"
#include "ui/menus/pre_level_select.h"
#include "ui/menus/progressive_story_controller.h"
#include "ui/menus/settings_panel.h"
#include "ui/menus/splash.h"
#include "ui/menus/unlock_cuisine_popup.h"
#include "ui/menus/worldmap.h"

namespace zestora {

// Pairs each name with the member that it fills. The name is a plain string, so the compiler does
// not notice when it and the scene's data drift apart. A new reference on the root needs its own
// line here before the scene can set it.
void UIRoot::describe(formats::Fields<UIRoot>& field) {
    // Brings in what the base class describes; its fields are not repeated below.
    field.base<UIRootRewards>();
    field("loadingScreen", &UIRoot::loadingScreen);
    // Holds the sounds themselves: `UIBaseProperty` plays `uiAudio.uiPopupIn` whenever a screen is
    // shown or uncovered.
    field("uiAudio", &UIRoot::uiAudio);
    field("ScaleForOddRes", &UIRoot::ScaleForOddRes);

    // Must be set, as the back key follows it to the shared popups without a check.
    field("popups", &UIRoot::popups);
    // Used unchecked by `isClosingAnyPopup`, by `togglePause` and by a flying effect that ends
    // with a pulse.
    field("hud", &UIRoot::hud);
    field("resultScreen", &UIRoot::resultScreen);
    field("gameQuitPanel", &UIRoot::gameQuitPanel);
    // The back key reads the tutorial's flags directly, even when no tutorial is on show, so this
    // may not stay empty.
    field("tutorial", &UIRoot::tutorial);
    field("uiCustomTutorial", &UIRoot::uiCustomTutorial);
    field("hand", &UIRoot::hand);
    field("splash", &UIRoot::splash);
    field("progressiveStory", &UIRoot::progressiveStory);
    // `refreshHomeScreen` dereferences it when a pop brings the home screen back to the top.
    field("homeScreen", &UIRoot::homeScreen);
    field("worldMap", &UIRoot::worldMap);
    field("cuisineScreen", &UIRoot::cuisineScreen);
    field("credit", &UIRoot::credit);
    field("levelSelect", &UIRoot::levelSelect);
    field("preLevelSelect", &UIRoot::preLevelSelect);
    field("market", &UIRoot::market);
    field("shop", &UIRoot::shop);
    field("iapData", &UIRoot::iapData);
    field("dailyChallange", &UIRoot::dailyChallange);
    field("holiLevelSelect", &UIRoot::holiLevelSelect);
    field("dailyChallenges", &UIRoot::dailyChallenges);
    field("dailyRewardManager", &UIRoot::dailyRewardManager);
    field("rateUs", &UIRoot::rateUs);
    // The same type as `preLevelSelect`, so exchanging the two would still compile.
    // `leaveLevelChoice` closes both through the same method.
    field("holiPreLevelSelect", &UIRoot::holiPreLevelSelect);
    field("holiUIResultScreen", &UIRoot::holiUIResultScreen);
    field("cheatManager", &UIRoot::cheatManager);
    field("backGround", &UIRoot::backGround);
    field("canvasBG", &UIRoot::canvasBG);
    field("storyPanel", &UIRoot::storyPanel);
    field("storyTextPanel", &UIRoot::storyTextPanel);
    field("shoppanel", &UIRoot::shoppanel);
    field("marketpanel", &UIRoot::marketpanel);
    field("holiEventButton", &UIRoot::holiEventButton);
    field("holiHungamaVfx", &UIRoot::holiHungamaVfx);
}

// Defined here rather than beside the other methods, because the popups' header only declares
// these classes in advance.
void UIPopups::describe(formats::Fields<UIPopups>& field) {
    // While this is shown, `closeTopOfStack` leaves the stack alone. `UIBaseProperty::HideRoot`
    // switches it off without a check.
    field("backPanel", &UIPopups::backPanel);
    field("iapProgressObject", &UIPopups::iapProgressObject);
    field("pausemenu", &UIPopups::pausemenu);
    field("gameInfo", &UIPopups::gameInfo);
    field("foodProcess", &UIPopups::foodProcess);
    field("warning", &UIPopups::warning);
    field("infopopup", &UIPopups::infopopup);
    // Needed on every press that gets as far as `isBackKeyBlocked`, which looks inside it for the
    // sign-in panel.
    field("settings", &UIPopups::settings);
    field("unlockCuisinePopup", &UIPopups::unlockCuisinePopup);
    field("outofSupplies", &UIPopups::outofSupplies);
    field("uiinsufficienGems", &UIPopups::uiinsufficienGems);
    field("inSufficientCoinPopup", &UIPopups::inSufficientCoinPopup);
    field("VidAdAi", &UIPopups::VidAdAi);
    field("dummyAdController", &UIPopups::dummyAdController);
    field("dailyPopUp", &UIPopups::dailyPopUp);
    // A second `UIGameInfo` beside `gameInfo`. `togglePause` asks both for their banners, so both
    // must be set.
    field("holiGameInfo", &UIPopups::holiGameInfo);
    field("holiEventInfoScreen", &UIPopups::holiEventInfoScreen);
    field("holiStreakPopup", &UIPopups::holiStreakPopup);
    field("holiRewardPopup", &UIPopups::holiRewardPopup);
    field("holiEventWarningPopup", &UIPopups::holiEventWarningPopup);
}

}  // namespace zestora
