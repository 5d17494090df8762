/*
 * Checks one kitchen's menu: its ingredients, its dishes and their station chains, its combos, and
 * the dishes that the game's lessons count on. checkCatalogue walks the lists and hands each entry
 * to a check, along with a Findings that carries the file and the entry's name for the message. A
 * broken rule is noted and the walk goes on, so one run can report many mistakes. require()
 * answers whether its rule held, and where a later rule makes sense only after an earlier one,
 * that answer decides whether it is checked.
 */
#include "drive/rules/rules.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <set>

namespace drive::rules {

using namespace zestora;

namespace {

constexpr std::size_t longestChain = 5;
constexpr std::size_t rawSteps = 4;
constexpr int leastDishes = 10;
constexpr std::size_t leastCombos = 4;
constexpr int choppedFamilyRaw = 9;
constexpr int holdingLessonDish = 4;
constexpr int warmingLessonDish = 11;

using Chain = std::vector<Kind>;

// Keeps the order and length of processIds, so a place in the chain is the same place in that
// list.
Chain chainOf(const Content& content, const ckItem& dish) {
    Chain chain;
    for (int id : dish.processIds) {
        chain.push_back(content.facts.kindOf(id));
    }
    return chain;
}

void checkRaws(const Content& content, const Findings& file) {
    std::vector<int> ids;
    for (const auto& raw : content.catalogue.rawItemList) {
        ids.push_back(raw->rawItemId);
        const auto isComplete = [](const Upgrade& step) { return step.upgradeTexture && step.coinsPerPotion > 0; };
        file.about(raw->rawItemName)
            .require(raw->levelUpgrade.size() == rawSteps && std::ranges::all_of(raw->levelUpgrade, isComplete),
                     "an ingredient has {} steps, each with a picture and a price", rawSteps);
    }
    // Comparing whole lists catches a missing, extra, repeated or misplaced ingredient with one
    // rule.
    file.require(ids == content.facts.raws, "the ingredients are {}, in that order", content.facts.raws);
}

void checkDiners(const Content& content, const std::vector<int>& diners, const Findings& found) {
    const auto isCharacter = [&content](int index) { return index >= 0 && index < content.customerCount; };
    // The test for an empty list is needed because all_of holds for a list without entries. Valid
    // indices run from 0 to customerCount - 1.
    if (found.require(!diners.empty() && std::ranges::all_of(diners, isCharacter),
                      "iCustomersIds must list characters")) {
        // Repeats do not help: {3, 3, 5} counts as two characters.
        found.require(distinctCount(diners) >= leastDiners, "iCustomersIds must list at least {} characters",
                      leastDiners);
    }
}

void checkChain(const Content& content, const ckItem& dish, const Findings& found) {
    const Chain chain = chainOf(content, dish);
    const auto uses = [&chain](Kind kind) { return std::ranges::count(chain, kind) > 0; };
    found.require(!uses(Kind::Unknown) && !uses(Kind::Drink) && !uses(Kind::Warming),
                  "a chain holds only this kitchen's working stations");
    found.require(chain.size() <= longestChain, "the recipe popup shows at most {} stations", longestChain);
    // This compares station ids, not kinds, so two different stations of the same kind would pass
    // here.
    found.require(std::set(dish.processIds.begin(), dish.processIds.end()).size() == chain.size(),
                  "no station comes twice in a chain");
    // A chopper alone fails, and so does one in second place; a chopper followed by one or two
    // other stations passes.
    found.require(!uses(Kind::Chopper) || (chain.front() == Kind::Chopper && chain.size() >= 2 && chain.size() <= 3),
                  "the chopper comes first, in a chain of two or three");
    // Both comparisons are needed. With chutney in the middle of a chain, uses() is true and the
    // test of the last station is false, so one of them fails whatever hasAddOn says.
    found.require(dish.hasAddOn == uses(Kind::Chutney) && dish.hasAddOn == (chain.back() == Kind::Chutney),
                  "a dish has hasAddOn exactly when its chain ends with chutney");
    // The first station that cooks or is a pan. The rules below split the chain at this point, so
    // they are skipped when there is none or when a second cooking station follows.
    const auto cooker = std::ranges::find_if(chain, [](Kind kind) { return cooks(kind) || isPan(kind); });
    if (!found.require(cooker != chain.end() && std::none_of(cooker + 1, chain.end(), cooks),
                       "a dish is cooked at exactly one station, which only a pan may follow")) {
        return;
    }
    // The search starts at the cooker, so a spice mixer earlier in the chain is allowed.
    found.require(std::find(cooker, chain.end(), Kind::SpiceMixer) == chain.end(), "spicing comes before cooking");
    // The search stops short of the cooker, and find returns that end when there is no dipping
    // before it.
    found.require(std::find(chain.begin(), cooker, Kind::Dipping) == cooker, "dipping comes after cooking");
}

// A pan dish names its partner in dependentItemID, and the two meet at the pan. The partner itself
// is recognised from the other side, by some dish naming it, and follows the short set of rules in
// the first branch.
void checkPair(const Content& content, const ckItem& dish, const Findings& found) {
    const Chain chain = chainOf(content, dish);
    const auto pan = std::ranges::find_if(chain, isPan);
    const ckItem* partner = content.dishWithId(dish.dependentItemID);
    if (content.isPartner(dish)) {
        found.require(chain.size() == 1 && pan != chain.end() && partner == nullptr,
                      "a partner goes straight to its pan, and has no partner of its own");
        return;
    }
    const bool isPaired = found.require((pan != chain.end()) == (partner != nullptr),
                                        "a dish has a partner exactly when it goes to a pan");
    // A dish with neither pan nor partner is in order and ends here. The rules below use both, so
    // a dish with just one of them ends here too, after its mistake was noted.
    if (!isPaired || partner == nullptr) {
        return;
    }
    found.require(chainOf(content, *partner).back() == *pan, "its partner must end at the same pan");
    // The distance from the pan to the end is 1 when the pan comes last and 2 when one station
    // follows it.
    found.require(pan != chain.begin() && chain.end() - pan <= 2,
                  "a station comes before the pan, and one at most after");
    found.require(bool(dish.dependentTexture), "a pan dish needs a dependentTexture");
    found.require(partner->rawItemId != dish.rawItemId, "its partner needs another ingredient");
    found.require(partner->unlocksInLevel <= dish.unlocksInLevel, "its partner must unlock no later");
}

/// Dishes of one ingredient travel together for as long as their chains agree, and only the first is served.
void checkSiblings(const Content& content, const ckItem& earlier, const ckItem& later, const Findings& found) {
    const auto [earlierRest, laterRest] = std::ranges::mismatch(earlier.processIds, later.processIds);
    // The later dish must have a station that the earlier one lacks at that place. After {3, 7}, a
    // dish {3} or {3, 7} fails, because its whole chain is the start of the earlier one; after
    // {3}, a dish {3, 7} passes.
    found.require(laterRest != later.processIds.end(),
                  "it is never first in the hand: {} has its ingredient and stations, and is listed earlier",
                  earlier.itemName);
    const auto shared = earlierRest - earlier.processIds.begin();
    // After `step` stations a dish shows picture number `step`. For {3, 7, 9} and {3, 7, 8} two
    // stations are shared, so pictures 1 and 2 must match. For {3, 7} and {3, 7, 8} just picture 1
    // counts, since the first dish is finished after station 7. Pictures may differ right after a
    // pan.
    for (auto step = 1; step <= shared; ++step) {
        const Kind kind = content.facts.kindOf(earlier.processIds.at(step - 1));
        const bool goOnTogether = step < std::ssize(earlier.processIds) && step < std::ssize(later.processIds);
        found.require(!goOnTogether || isPan(kind) ||
                          earlier.processLevelTexture.at(step) == later.processLevelTexture.at(step),
                      "it must look like {} for as long as they travel together", earlier.itemName);
    }
}

void checkDish(const Content& content, const ckItem& dish, const Findings& found) {
    found.require(dish.itemId > 0, "dish ids count from 1");
    found.require(dish.unlocksInLevel >= 1 && dish.unlocksInLevel <= content.kitchen.levelCount,
                  "unlocksInLevel must be one of the kitchen's levels");
    found.require(std::ranges::count(content.facts.rawsWithoutPlate, dish.rawItemId) == 0,
                  "its ingredient has no plate");
    found.require(std::ranges::count(dish.processLevelTexture, engine::Sprite()) == 0, "every stage needs a picture");
    // Partners are not on the menu, so they need no characters to order them.
    if (!content.isPartner(dish)) {
        checkDiners(content, dish.iCustomersIds, found);
    }
    // Kitchens without a chopper skip this rule. It works one way: dishes of other ingredients may
    // start at the chopper too.
    if (const Appliance* chopper = content.facts.find(Kind::Chopper)) {
        found.require(dish.rawItemId != choppedFamilyRaw || dish.processIds.front() == chopper->id,
                      "every dish of ingredient {} starts at the chopper", choppedFamilyRaw);
    }
    checkChain(content, dish, found);
    checkPair(content, dish, found);
}

void checkCombo(const Content& content, const ckComboItem& combo, const Findings& found) {
    checkDiners(content, combo.iCustomersIds, found);
    found.require(bool(combo.comboTexture), "a combo needs a picture");
    found.require(combo.coastal_AddOn == CoastalSide::None ||
                      (content.is(EnumCusine::Coastal) && combo.comboTextureWithAdOns),
                  "only a Coastal combo takes a side, and then it needs comboTextureWithAdOns");
    // Reads as "if the combo has an add-on, the kitchen must have chutney"; a combo without one
    // passes in any kitchen.
    found.require(!combo.hasAddOn || content.facts.find(Kind::Chutney) != nullptr, "this kitchen has no chutney");
    for (const auto& half : combo.combo) {
        found.require(!content.isBowl(*half) && !content.isPartner(*half), "{} cannot be half of a combo",
                      half->itemName);
    }
}

void checkFixedDish(const Content& content, const FixedDish& fixed, const Findings& file) {
    const ckFoodItemList& dishes = content.catalogue.foodListObject;
    const auto fits = [&](const auto& dish) {
        // An unset member falls back to the dish's own value and so matches any dish, while the
        // chain is compared in every case. The slot is the entry's distance from the start of the
        // list, which works because the lambda takes the list's own element by reference, not a
        // copy.
        return fixed.slot.value_or(&dish - dishes.data()) == &dish - dishes.data() &&
               fixed.id.value_or(dish->itemId) == dish->itemId &&
               (fixed.name.empty() || fixed.name == dish->itemName) &&
               fixed.raw.value_or(dish->rawItemId) == dish->rawItemId && fixed.chain == dish->processIds &&
               fixed.lessonLevel.value_or(dish->unlocksInLevel) == dish->unlocksInLevel;
    };
    // Puts just the demanded members into the message: a slot of 2 gives ", slot 2", an unset one
    // gives nothing.
    const auto part = [](std::string_view label, const std::optional<int>& value) {
        return value ? fmt::format(", {} {}", label, *value) : "";
    };
    file.require(std::ranges::any_of(dishes, fits), "the game counts on a dish with chain {}{}{}{}{}{}", fixed.chain,
                 fixed.name.empty() ? "" : fmt::format(", name \"{}\"", fixed.name), part("slot", fixed.slot),
                 part("id", fixed.id), part("ingredient", fixed.raw), part("level", fixed.lessonLevel));
}

void checkNorthernLessonDishes(const Content& content, const Findings& file) {
    const ckItem* held = content.dishWithId(holdingLessonDish);
    file.require(held != nullptr && chainOf(content, *held) == Chain{Kind::Tandoor} && held->unlocksInLevel <= 2,
                 "lessons order and burn dish {}, so it is a tandoor dish of the first two levels", holdingLessonDish);
    const ckItem* warmed = content.dishWithId(warmingLessonDish);
    // openingLevelOf gives 0 when the kitchen has no warming ladder, and then no dish with a valid
    // level of 1 or more passes.
    file.require(warmed != nullptr && warmed->unlocksInLevel <= content.openingLevelOf(Kind::Warming),
                 "the warming lesson cooks dish {}, so it must be unlocked by then", warmingLessonDish);
    // Exactly one is asked for, so a second ingredient of that name is a mistake as well.
    file.require(std::ranges::count(content.catalogue.rawItemList, "Paneer", &ckRawItem::rawItemName) == 1,
                 "a market lesson looks for the ingredient \"Paneer\"");
}

}  // namespace

void checkCatalogue(const Content& content, Mistakes& mistakes) {
    if (content.is(EnumCusine::SpecialEventCuisine)) {
        return;  // It cooks from the Northern one.
    }
    const Findings file(mistakes, fmt::format("{}.json", content.kitchen.catalogue));
    const ckFoodItemList& dishes = content.catalogue.foodListObject;
    // Partners do not count towards the least number of dishes.
    const auto isOnTheMenu = [&content](const auto& dish) { return !content.isPartner(*dish); };
    file.require(std::ranges::count_if(dishes, isOnTheMenu) >= leastDishes &&
                     content.catalogue.comboItemList.size() >= leastCombos,
                 "a menu has at least {} dishes and {} combos", leastDishes, leastCombos);
    checkRaws(content, file);
    for (auto dish = dishes.begin(); dish != dishes.end(); ++dish) {
        const Findings found = file.about((*dish)->itemName);
        checkDish(content, **dish, found);
        // Comparing with the dishes before it takes each pair once and in list order, which
        // checkSiblings needs because its rules are not the same for both sides.
        for (auto earlier = dishes.begin(); earlier != dish; ++earlier) {
            if ((*earlier)->rawItemId == (*dish)->rawItemId) {
                checkSiblings(content, **earlier, **dish, found);
            }
        }
    }
    for (const auto& combo : content.catalogue.comboItemList) {
        checkCombo(content, *combo, file.about(combo->comboItemName));
    }
    for (const FixedDish& fixed : content.facts.dishes) {
        checkFixedDish(content, fixed, file);
    }
    if (content.is(EnumCusine::Northen)) {
        checkNorthernLessonDishes(content, file);
    }
}

}  // namespace drive::rules
