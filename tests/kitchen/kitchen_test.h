/*
 * Lets kitchen tests cook through the same taps a player makes, naming stations by scene object
 * and dishes by id. A test enters a kitchen and starts a level with open, then taps with fetch and
 * visit, or uses hold to skip the early stations. It waits with await or awaitBurn and reads the
 * outcome back through left, right and idsIn. The helpers keep no kitchen state of their own and
 * look objects up afresh in the scene.
 */
#pragma once

#include "core/level/order.h"
#include "core/ports/tutorial.h"
#include "kitchen/bars/kitchen_item_progress.h"
#include "kitchen/stations/station_base.h"
#include "support/floor_test.h"

#include <algorithm>

namespace zestora {

/// A late level in a shipped kitchen, with every appliance and ingredient, worked by real taps.
class KitchenTest : public support::FloorTest {
protected:
    using Dish = engine::Ref<ckFoodItem>;

    static constexpr int lateLevel = 75;

    /// The customers order these dishes and combos, by id.
    void open(EnumCusine cuisine, const std::vector<int>& orders) {
        // The kitchen comes first because slotOf searches the list of the current LevelConfigure
        // instance. Levels name their orders by position in that list, not by dish id.
        enterWithEveryIngredient(cuisine);
        std::vector<int> slots(orders.size());
        std::ranges::transform(orders, slots.begin(), slotOf);
        startLevel(levelOf(lateLevel, slots));
    }

    void enterWithEveryIngredient(EnumCusine cuisine, bool isNewSouthern = false) {
        plug<ports::TutorialPort>(lesson);
        enter(cuisine, isNewSouthern);
        for (const auto& ingredient : LevelConfigure::getRawItems()) {
            ckGameController::CuisineInfo().rawItemIds.push_back(ingredient->rawItemId);
        }
    }

    using FloorTest::visit;
    // The using declaration above keeps the inherited overloads visible, which this one would
    // otherwise hide.
    void visit(std::string_view name) { visit(place(name).get<engine::Collider>()); }

    /// Picks up the ingredient of that dish.
    void fetch(int dishId) { visit(plateOf(LevelConfigure::getItemByID(dishId)->rawItemId)); }

    /// Puts a dish that has been through its first `steps` stations straight into a free hand, or beside `sibling`.
    static Dish hold(int dishId, std::size_t steps, FoodLook look, const Dish& sibling = {}) {
        // A null sibling means a free hand is needed. A given sibling must already have a parent,
        // and steps may not exceed the dish's processIds, or at() throws.
        const Dish dish = ckContainer::getUnusedFoodItems();
        dish->foodItem = LevelConfigure::getItemByID(dishId);
        for (std::size_t done = 0; done < steps; ++done) {
            dish->ProcessDone(dish->foodItem->processIds.at(done));
        }
        dish->pTextureState = look;
        // Only COOKED sets a matching state. A dish held with the BURN look still has state NONE,
        // so a test that needs a burnt state sets it afterwards.
        dish->currentFoodState = look == FoodLook::COOKED ? ckFoodItem::iStates::COOKED : ckFoodItem::iStates::NONE;
        moveInto(dish->object(), sibling ? *sibling->object().parent() : *hands().getPlayerHand(), onPlate);
        return dish;
    }

    // A station that was never started also counts as finished, since it is neither busy nor
    // holding a cooking dish.
    static bool hasFinished(std::string_view name) {
        const Dish dish = station(name).getItemFromStation();
        const bool isCooking = dish && dish->currentFoodState == ckFoodItem::iStates::COOKING;
        return !station(name).isBusy && !isCooking;
    }

    void await(std::string_view name) {
        // One step passes before the first check, because an idle station would satisfy
        // hasFinished at once.
        step();
        runUntil([name] { return hasFinished(name); });
        step();
    }

    void awaitBurn(std::string_view name) {
        // The station must hold a dish throughout the wait, as the result is used without a null
        // check.
        runUntil([name] { return station(name).getItemFromStation()->isBurnt(); });
        step();
    }

    static engine::Object& place(std::string_view name) { return *engine::findObject(name); }
    static ckStationBase& station(std::string_view name) { return place(name).get<ckStationBase>(); }
    static bool showsBar(std::string_view name) { return station(name).progress->childObject->isActiveSelf(); }

    /// The ids of the dishes that a holder shows.
    static std::vector<int> idsIn(const engine::Object& holder) {
        // A hidden holder reads as empty, whatever still hangs below it.
        std::vector<int> ids;
        for (const auto& dish : holder.isActiveSelf() ? dishesIn(holder) : Dishes{}) {
            ids.push_back(dish->foodItem->itemId);
        }
        return ids;
    }
    static std::vector<int> left() { return idsIn(*hands().leftHandPlate); }
    static std::vector<int> right() { return idsIn(*hands().rightHandPlate); }

    // Finds a combo by comboID and a single dish by itemId. An unknown id gives the size of the
    // list, one past the last slot.
    static int slotOf(int id) {
        const auto& slots = LevelConfigure::instance->itemToConfigure;
        return static_cast<int>(std::ranges::find_if(slots,
                                                     [id](const auto& slot) {
                                                         return id == (slot->isComboitem ? slot->comboItem->comboID
                                                                                         : slot->item->itemId);
                                                     }) -
                                slots.begin());
    }

    ports::TutorialPort lesson;
};

using Ids = std::vector<int>;

}  // namespace zestora
