/*
 * Finds a way through the menus by looking at the screen afresh on each pass and making at most
 * one move. `steer` is the common loop: it clears popups first, then tests for arrival, then asks
 * for a move. `startLevel`, `reachMarket` and `buy` supply the goal, the test and the move. No
 * position is remembered between passes, so a tap that did nothing or led elsewhere is simply
 * followed by another look.
 */
#include "drive/menus.h"

#include "core/game/game_controller.h"
#include "drive/screen.h"
#include "economy/market.h"
#include "economy/upgrade_card.h"
#include "engine/draw/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "ui/framework/shown.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/tutorial/tutorial.h"

#include <algorithm>

namespace drive {

using namespace zestora;

namespace {

constexpr float secondsBetweenTaps = 0.7f;
// Counted anew for each call of `steer`, by the engine's clock.
constexpr double patienceSeconds = 90;

// The order is the priority: `tapFirst` takes the earliest name here that can be pressed.
const std::vector<std::string> waysOutOfPopups{
    "Skip",
    "UIProgressiveStoryController/Root",
    "OpenGift",
    "ClaimGift",
    "ContinueOffer/Close",
    "SpecialOffer/Close",
    "UIRateUs/Later",
    "UIPopupInfo/OK",
    "UIPopupInfo/Close",
    "UIVideoAdAI/Close",
    "UIDailyChallengePopUp/Close",
    "DailyRewardManager/NoThanks",
    "DailyRewardManager/CloseCards",
    "DailyRewardManager/Close",
    "HoliInfoPopup/Close",
    "HoliEventWarningPopup/Close",
    "PowerUpCard/Claim",
    "DailyChallengeCard/ShowMe",
};

const std::vector<std::string> waysBack{
    "Win/Next", "Lose/Next", "UIMarket/Close", "UIPreLevelSelection/Back", "UILevelSelect/Back", "HoliUILevel/Close"};

bool canPress(std::string_view button) {
    return std::ranges::any_of(
        controls(), [button](const Target& each) { return each.isReachable && isNamed(*each.object, button); });
}

// Compares cuisines, not names, so south and south2, which are both `Southern`, count as the same
// open kitchen.
bool isOpen(const Kitchen& kitchen) {
    return ckGameController::controller && ckGameController::CurrentCusine() == kitchen.cuisine;
}

bool isPlaying() {
    return ckGameController::controller && ckGameController::controller->isPlaying();
}

// A recipe card counts too, because it can be showing while the level is not yet being played.
bool hasLevelBegun() {
    return isPlaying() || canPress("CloseRecipe");
}

engine::Vec2 pixelOf(const engine::Object& object) {
    return engine::Camera::main()->worldToScreen({object.worldBox().centre(), 0});
}

std::string tabOf(UpgradeCardType kind) {
    return kind == UpgradeCardType::FoodUpgrade    ? "FoodTab"
           : kind == UpgradeCardType::DecorUpgrade ? "DecorTab"
                                                   : "ApplianceTab";
}

// Passes over inactive cards even when the id matches. The exception leaves `steer` at once,
// without using up its patience.
const UIUpgradeCard& cardOf(const Ware& ware) {
    for (const auto& card : uiRoot().market->GetArryforType(ware.kind)) {
        if (card->root->isActiveSelf() && card->ID == ware.id) {
            return *card;
        }
    }
    throw StepError(fmt::format("the market's {} has no card {}", tabOf(ware.kind), ware.id));
}

}  // namespace

void Menus::steer(std::string_view goal, const std::function<bool()>& hasArrived, const std::function<void()>& move) {
    playthrough.game();
    for (const double deadline = engine::realTime() + patienceSeconds; engine::realTime() < deadline;) {
        // In a running level no popup or hand is touched. Elsewhere a pass that dismissed
        // something skips the arrival test, so a goal is not taken as reached on a screen that has
        // just been tapped.
        if (isPlaying() || !dismissPopup()) {
            if (hasArrived()) {
                return;
            }
            move();
        }
        // Ends early once a level is playing, so that little of the level passes before the caller
        // takes over.
        playthrough.waitUntil(isPlaying, secondsBetweenTaps);
        playthrough.step();
    }
    throw StepError(fmt::format("found no way to {}; the screen is {}", goal, describeScreen()));
}

bool Menus::tapFirst(const Buttons& buttons) {
    // One list of controls serves the whole search, and the names are the outer loop. With
    // `waysBack`, "Win/Next" is therefore tapped before "UIMarket/Close", whichever control comes
    // first on the screen.
    const std::vector<Target> shown = controls();
    for (const std::string& button : buttons) {
        for (const Target& control : shown) {
            if (control.isReachable && isNamed(*control.object, button)) {
                playthrough.tap(control.box.centre());
                return true;
            }
        }
    }
    return false;
}

bool Menus::followHand() {
    // The root is tested first, as `uiRoot()` is of use only once it exists.
    const std::optional<Target> hand =
        UIRoot::root && isShown(uiRoot().tutorial) ? findTarget("UItutorial/Pointer") : std::nullopt;
    if (hand) {
        playthrough.tap(hand->box.centre());
    }
    return hand.has_value();
}

bool Menus::dismissPopup() {
    return tapFirst(waysOutOfPopups) || followHand();
}

/// Drags the list instead while the button is out of its window.
void Menus::tapInList(const engine::Object& button) {
    const engine::Vec2 pixel = pixelOf(button);
    const engine::Object& list = button.findInParents<engine::ScrollView>()->object();
    // Inside the window the button is tapped only if it would itself receive the touch. Otherwise
    // nothing happens, and the next pass tries again.
    if (list.worldBox().contains(button.worldBox().centre())) {
        if (engine::handlerAt(pixel).get() == &button) {
            playthrough.tap(pixel);
        }
        return;
    }
    constexpr float dragPixels = 300;
    const engine::Vec2 middle = pixelOf(list);
    // Drags away from the button's side to bring it nearer: with the middle at x 500 and the
    // button at 900, the finger goes from 500 to 200.
    playthrough.drag(middle, middle + engine::Vec2(pixel.x < middle.x ? dragPixels : -dragPixels, 0));
}

void Menus::headForLevels(const Kitchen& kitchen) {
    const bool isFestival = kitchen.isFestival();
    if (isFestival && tapFirst({"FestivalEntrance/Festival"})) {
        return;
    }
    if (!canPress("UICuisineScreen/Back")) {
        if (!tapFirst(waysBack)) {
            tapFirst({"SelectCuisine"});
        }
    } else {
        // The festival has no card, so it goes in by the first kitchen's card; a later pass taps
        // the festival's entrance when that can be pressed.
        tapInList(findAnyObject(fmt::format("UICuisineScreen/{}", isFestival ? kitchens.front().card : kitchen.card)));
    }
}

void Menus::headForLevel(const Kitchen& kitchen, int level) {
    if (isOpen(kitchen) && kitchen.isFestival()) {
        tapFirst({"Win/Next", "Lose/Next", "Panel/Play"});
    } else if (isOpen(kitchen) && canPress("UILevelSelect/Back")) {
        tapInList(findAnyObject(fmt::format("UILevelSelect/Level{}", level)));
    } else if (!isOpen(kitchen) || ckGameController::CuisineInfo().currentLevel != level ||
               !tapFirst({"UIPreLevelSelection/Play"})) {
        headForLevels(kitchen);
    }
}

void Menus::startLevel(const Kitchen& kitchen, int level) {
    playthrough.game();
    const std::string goal = fmt::format("{} level {}", kitchen.name, level);
    steer(goal, hasLevelBegun, [&] { headForLevel(kitchen, level); });
    // A level can begin without having been chosen here. The test holds for the festival too, so
    // its caller must pass the level that is really next.
    if (!isOpen(kitchen) || ckGameController::CuisineInfo().currentLevel != level) {
        throw StepError(
            fmt::format("level {} began in place of {}", ckGameController::CuisineInfo().currentLevel, goal));
    }
}

bool Menus::reachMarket(const Kitchen& kitchen) {
    if (kitchen.isFestival() || (kitchen.cuisine == EnumCusine::Northen && ckGameController::iMaxLevelPlayed() <= 1)) {
        return false;
    }
    steer(
        "the market", [&kitchen] { return isOpen(kitchen) && canPress("UIMarket/Close"); },
        [&] {
            if (!isOpen(kitchen) || !tapFirst({"UILevelSelect/Market", "UIPreLevelSelection/Market"})) {
                headForLevels(kitchen);
            }
        });
    return true;
}

void Menus::buy(const Ware& ware) {
    // Arrival is a rise in this count, say from 2 to 3, so a ware that is already held can be
    // bought again.
    const int before = currentHoldings().at(ware);
    steer(
        fmt::format("buy {} in the {}", ware.id, tabOf(ware.kind)), [&] { return currentHoldings().at(ware) > before; },
        [&] {
            // Reopens the market if it has closed. A card whose button is inactive is taken to lie
            // under another tab, which is opened first; the next pass then finds the button.
            if (!isShown(uiRoot().market)) {
                tapFirst({"UILevelSelect/Market"});
            } else if (const engine::Object& button = cardOf(ware).btButton->object(); button.isActiveInHierarchy()) {
                tapInList(button);
            } else {
                tapFirst({tabOf(ware.kind)});
            }
        });
}

}  // namespace drive
