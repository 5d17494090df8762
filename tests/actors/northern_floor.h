#pragma once

#include "kitchen/stations/drink_station.h"
#include "kitchen/stations/tandoor.h"
#include "support/floor_test.h"

namespace zestora {

/// The Northern kitchen, with the few things on its menu that the tests cook.
class NorthernFloor : public support::FloorTest {
protected:
    enum Raw { Paneer = 3, Chicken = 4, Aloo = 9 };
    enum Dish { Samosa = 1, PaneerTikka = 4, AlooTikka = 6, TandooriChicken = 11 };
    enum Slot { SamosaSlot = 0, AlooTikkaSlot = 4, TikkaSlot = 6, ChickenSlot = 8, PlatterSlot = 11 };

    /// The chopper, the fryer, the lassi and a warming slot are open by then.
    static constexpr int wellStocked = 18;

    void play(const std::vector<int>& slots) { startLevel(levelOf(wellStocked, slots)); }

    static Level withDrink(Level level, DrinkProablity drink) {
        level.currentLevelItemNeeded.front().drinkProablity = drink;
        return level;
    }

    void roast(Raw raw) {
        visit(plateOf(raw));
        visit(the<ckTandoor>());
        runUntil([] { return the<ckTandoor>().getItemFromStation()->isCooked(); });
        visit(the<ckTandoor>());
    }

    void fetchLassi() {
        runUntil([] { return ckDrinkStation::scriptDrink->GetAvialbleDrinkCount() > 0; });
        visit(*ckDrinkStation::scriptDrink);
    }

    static void take(EnumPowerUps kind) {
        powerUps().GetPowerUptoLoad(kind);
        powerUps().isPowerUpActivated = true;
    }

    /// The id of the dish in a busy hand; else 0.
    static int dishIn(const engine::Ref<engine::Object>& hand) {
        const auto dish = hand->isActiveSelf() ? firstDishIn(*hand) : nullptr;
        return dish ? dish->foodItem->itemId : 0;
    }
};

}  // namespace zestora
