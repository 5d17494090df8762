/*
 * Chooses what the tutorial says about a kitchen object and reports the player's progress along
 * the way. GetDialogValueInGame serves a target that is about to be tapped: tandoors have their
 * own path, then come sentences that depend on cuisine or contents, then a table of fixed ones.
 * OnTutorialStationProcessed replaces the sentence once the station has done its work. Lessons on
 * interface elements take their words from the lesson data through GetDialogValueUI instead.
 */
#include "actors/tables/customer_location.h"
#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "core/level/level_configure.h"
#include "engine/anim/skeleton.h"
#include "kitchen/groups/kitchen_items.h"
#include "kitchen/groups/middle_base.h"
#include "kitchen/pots/auto_container.h"
#include "kitchen/processors/chopper.h"
#include "kitchen/processors/kessa_mix.h"
#include "kitchen/processors/sauce.h"
#include "kitchen/stations/chatni_station.h"
#include "kitchen/stations/drink_station.h"
#include "kitchen/stations/dustbin.h"
#include "kitchen/stations/fryer.h"
#include "kitchen/stations/idli.h"
#include "kitchen/stations/kadhai.h"
#include "kitchen/stations/power_up_table_station.h"
#include "kitchen/stations/raw_item_plate.h"
#include "kitchen/stations/salad_and_rice_station.h"
#include "kitchen/stations/tandoor.h"
#include "kitchen/stations/tawa.h"
#include "kitchen/stations/two_input_pan.h"
#include "kitchen/stations/warming.h"
#include "ui/ingame/tutorial/southern_funnel.h"
#include "ui/ingame/tutorial/tutorial.h"

namespace zestora {

namespace {

constexpr int lassiLevel = 4;
constexpr int dustbinLevel = 6;
constexpr const char* pickUpBurnt = "Tap on the tandoor station to pick up the burnt item...";

template <class Kind>
bool is(const engine::Object& target) {
    // A target's kind is decided by the component it carries, not by its name.
    return static_cast<bool>(target.find<Kind>());
}

bool isAnything(const engine::Object&) {
    return true;
}

bool isOpen(EnumCusine cuisine) {
    return ckGameController::CurrentCusine() == cuisine;
}

// A rule matches by component, by object name or by both. Plain function pointers let the whole
// table be constexpr, with one instance of the template for each kind.
struct FixedText {
    bool (*isKind)(const engine::Object&);
    const char* text;
    std::string_view name = {};  ///< of the object; empty for any
};

// Searched from the top, and the first match wins. The two isAnything rows accept objects of
// whatever kind, so their names alone decide; without a name such a row would hide every row below
// it.
constexpr FixedText fixedTexts[] = {
    {is<ckChopper>, "Place it on the board for chopping..."},
    {is<ckKessaMix>, "Place it on Kessa to spice it up!"},
    {is<ckDustbin>, "Tap on the bin to trash it."},
    {is<ckPowerUpTableStation>, "Tap to pick up the item..."},
    {is<ckWarming>, "You can place ready items on warming station forever!"},
    {is<ckIdli>, "Place in Idli Processor."},
    {is<ckChatniStation>, "Tap to add Chutney and Sambar to your item..."},
    {is<ckTawa>, "Tap to place on Tawa Station..."},
    {is<ckDosa>, "Tap to place it in Dosa Processor..."},
    {is<ckAppam>, "Tap to place it in Appam Processor..."},
    {is<ckKadhai>, "Tap to place it in Kadhai Station..."},
    {is<ckSoupStation>, "Tap to place it on soup station..."},
    {is<ckSaladAndRiceStation>, "Tap to pick salad topping...", "SaladStation"},
    {is<ckSaladAndRiceStation>, "Tap to pick rice topping...", "RiceStation"},
    {is<ckDippingStation>, "Tap to dip in white sauce...", "RedSauceStation"},
    {is<ckDippingStation>, "Tap to dip in black sauce...", "BlackSauceStation"},
    {is<ckDippingContainer>, "Tap to pick up from dipping container..."},
    {is<ckMixingStation>, "Tap to pick up from mixing station..."},
    {is<ckMomoStation>, "Place it on momo station"},
    {is<ckSauce>, "Now add sauce"},
    {is<ckAutoStation>, "Click auto station"},
    {is<ckAutoContainer>, "Click to pick item"},
    {isAnything, "Tap to pick soup...", "refObj"},
    {isAnything, "Tap to pick momo...", "momoRef"},
};

std::string fixedText(const engine::Object& target) {
    for (const FixedText& rule : fixedTexts) {
        if (rule.isKind(target) && (rule.name.empty() || rule.name == target.name)) {
            return rule.text;
        }
    }
    // Reached when no row fits, so a new kind of station needs a row here or a branch in
    // varyingText.
    return "Report the Bug fo Tutorial, if you get this!";
}

/// For the kinds whose sentence depends on the cuisine or on what they hold.
std::optional<std::string> varyingText(const engine::Object& target) {
    if (const auto plate = target.find<ckRawItemPlate>()) {
        return "Tap to pick " + plate->FoodItem()->foodItem->rawItemName + "...";
    }
    if (const auto table = target.find<ckCustomerLocation>()) {
        // The same table is a target twice, first to be served and then to be cleared, and the
        // waiting coins tell the two apart.
        return table->isCoinAvailable() ? "Served! Now collect the coins and vacate the seat for the next customer!"
                                        : "Tap the customer's order to serve.";
    }
    if (is<ckFryer>(target) && isOpen(EnumCusine::Northen)) {
        return "Tap to place it on Kadhai";
    }
    if (is<ckFryer>(target) && isOpen(EnumCusine::Southern)) {
        return "Tap to place on Kadhai Station...";
    }
    if (is<ckChoppedContainer>(target)) {
        return isInNewSouthernKitchen() ? "Sliced Onions and Curry Leaves have been added.Let's pick it up!"
                                        : ckChopper::RawName() + " is chopped, let's pick them up!";
    }
    if (is<ckKessaContainer>(target)) {
        return ckKessaMix::RawName() + " is mixed with kessa, let's pick them up!";
    }
    if (is<ckDrinkStation>(target)) {
        return "Tap to pick " + UItutorial::DrinkName() + "...";
    }
    // Other cuisines fall through to the Kadhai row of the fixed table, so this branch overrides
    // that row for one cuisine.
    if (is<ckKadhai>(target) && isOpen(EnumCusine::IndoChiense)) {
        return "Tap to place it in Wok Station...";
    }
    return std::nullopt;
}

std::optional<FunnelPlace> funnelPlaceOf(const engine::Object& target) {
    if (is<ckRawItemPlate>(target)) {
        return FunnelPlace::Plate;
    }
    if (is<ckTawa>(target)) {
        return FunnelPlace::Tawa;
    }
    if (is<ckFryer>(target)) {
        return FunnelPlace::Fryer;
    }
    // A table with coins on it has already been served, so it no longer counts as the serving
    // step.
    if (const auto table = target.find<ckCustomerLocation>(); table && !table->isCoinAvailable()) {
        return FunnelPlace::Seat;
    }
    return std::nullopt;
}

std::string finishedDishText(const ckFoodItem& dish) {
    // This test comes first, so the dish's look matters only while it has a further stage ahead of
    // it.
    if (dish.nextPID == ckFoodItem::finished) {
        return dish.object().name + " is ready, let's pick it up!";
    }
    return dish.pTextureState == FoodLook::BURN ? pickUpBurnt : "Tap to pick up the dish...";
}

}  // namespace

// Asking for a sentence has side effects: it may report a funnel step, and for a tandoor it may
// set a flag and send a screen event. Call it when the step is really shown, not merely to peek at
// the text. A null target gives no value, which makes SetDialogText hide the box.
std::optional<std::string> UItutorial::GetDialogValueInGame(const engine::Ref<engine::Object>& target) {
    if (!target) {
        return std::nullopt;
    }
    if (is<ckTandoor>(*target)) {
        return tandoorText(*target);
    }
    if (const auto place = funnelPlaceOf(*target)) {
        reportFunnelStep(*place, isCombo);
    }
    // value_or needs its argument ready, so the table is searched even when a varying sentence
    // exists; the search changes nothing.
    return varyingText(*target).value_or(fixedText(*target));
}

// A burnt dish inside settles the sentence at once. Otherwise the cuisine and level decide: in
// Northen at level 5 the player is told to place an item, while at level 6 the burnt-food lesson
// is marked and reported instead. isTrashTutorial leads to that second path in any cuisine and at
// any level.
std::string UItutorial::tandoorText(const engine::Object& tandoor) {
    if (const auto dish = firstDishIn(tandoor); dish && dish->isBurnt()) {
        return pickUpBurnt;
    }
    const bool isDustbinLevel =
        isOpen(EnumCusine::Northen) && ckGameController::CuisineInfo().currentLevel == dustbinLevel;
    if (!isDustbinLevel && !isTrashTutorial) {
        return "Tap to place on Tandoor...";
    }
    isBurnFoodOn6thLevel = true;
    analytics().setScreenEvent(Screens::Level6_Tap_To_Pick_First_Time_Burnt_Tutorial);
    return {};
}

void UItutorial::OnTutorialStationProcessed() {
    // Stations may finish when no lesson is waiting on them, and then the arrow and the text must
    // stay as they are.
    if (!isChainRunning() || !tempStationObj) {
        return;
    }
    arrowObj->object().setActive(true);
    // A dish takes precedence over the table check, and its pick-up is reported under the dish
    // object's name.
    if (const auto dish = firstDishIn(*tempStationObj)) {
        SetDialogText(finishedDishText(*dish));
        reportFunnelPickUp(dish->object().name, isCombo);
    } else if (is<ckCustomerLocation>(*tempStationObj)) {
        // Asked again because the table may have changed from waiting for food to holding coins,
        // which changes the sentence. With coins there, no funnel step is reported a second time.
        SetDialogText(GetDialogValueInGame(tempStationObj));
    }
}

std::string UItutorial::GetDialogValueUI() const {
    // Needs a current lesson and an activeIndex within its DataUnit; value() and at() throw
    // otherwise.
    return currentTutorial.value().DataUnit.at(activeIndex).dialog;
}

std::string UItutorial::DrinkName() {
    if (isOpen(EnumCusine::Northen)) {
        return "Lassi";
    }
    return isOpen(EnumCusine::Southern) ? "Coffee" : "";
}

// Applies to level 4 of Northen until the lesson is complete. The flag is set at whichever step
// this is called, but the event is sent only at activeIndex 1, the second step counting from zero.
void UItutorial::markLassiLesson() {
    if (isOpen(EnumCusine::Northen) && LevelConfigure::instance->currentLevel.levelNumber == lassiLevel &&
        !isLassiTutorialComplete) {
        isLassiTutorial = true;
        if (activeIndex == 1) {
            analytics().setScreenEvent(Screens::Tutorial_Tap_To_Pick_Lassi);
        }
    }
}

}  // namespace zestora
