/*
 * Keeps the stack of open screens and wakes the one below when the top is popped. A pop records
 * the removed screen's name, which then decides the message that the new top receives.
 */
#include "ui/framework/navigation.h"

#include "core/game/game_controller.h"
#include "engine/ui/button.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/home_screen.h"

namespace zestora {

namespace {

constexpr std::string_view homeScreenName = "UIHomeScreen";
constexpr std::string_view preLevelScreenName = "UIPreLevelSelection";
constexpr int lastGuidedLevel = 2;

void refreshHomeScreen() {
    UIHomeScreen& home = *uiRoot().homeScreen;
    home.OnCurrentCuisine();
    // In Northen, level 2 leaves the button disabled and level 3 enables it; in other cuisines it
    // is enabled.
    home.continueButton->interactable = ckGameController::CurrentCusine() != EnumCusine::Northen ||
                                        ckGameController::CuisineInfo().currentLevel > lastGuidedLevel;
}

}  // namespace

engine::Ref<engine::Object> NavigationSequence::LastRoot() const {
    return rootObjs.empty() ? nullptr : rootObjs.back();
}

engine::Ref<engine::Object> NavigationSequence::getActiveRoots() const {
    for (const auto& screen : rootObjs) {
        if (screen->isActiveSelf()) {
            return screen;
        }
    }
    return {};
}

void NavigationSequence::RemoveThisAndOpenLastPopUp() {
    // Cleared first, so a pop on an empty stack leaves no earlier name behind.
    lastObjectRemoved.clear();
    if (!rootObjs.empty()) {
        lastObjectRemoved = rootObjs.back()->name;
        rootObjs.pop_back();
    }
    if (rootObjs.empty()) {
        return;
    }
    // The home screen is brought up to date before its message makes it appear.
    if (LastRoot()->name == homeScreenName) {
        refreshHomeScreen();
    }
    SendMessageToRoot();
}

void NavigationSequence::SendMessageToRoot() const {
    LastRoot()->sendMessage(lastObjectRemoved == preLevelScreenName ? "ShowRootReverse" : "ShowRoot");
}

}  // namespace zestora
