/*
 * Records who sits at a counter seat and whether it is free, emptying it on level load, at game
 * over or through `vacate`.
 */
#include "actors/tables/seat.h"

#include "actors/tables/customer_location.h"
#include "core/game/events.h"

namespace zestora {

ENGINE_COMPONENT(ckSeat);

void ckSeat::describe(formats::Fields<ckSeat>& field) {
    field("location", &ckSeat::location);
}

void ckSeat::onEnable() {
    listen(Events::onLevelLoad, &ckSeat::clear);
    listen(Events::onGameOver, &ckSeat::clear);
}

void ckSeat::SetCustomer(engine::Ref<ckCustomer> customer) {
    tCustomer = std::move(customer);
    location->ResetCoins();
}

void ckSeat::vacate() {
    isSeatAvailable = true;
    SetCustomer(nullptr);
    // Listeners already find the seat empty and free.
    Events::onCustomerDisappear.raise();
}

// The table's coins stay untouched, so a pile scored at game over counts whichever listener runs
// first.
void ckSeat::clear() {
    tCustomer = nullptr;
    isSeatAvailable = true;
}

}  // namespace zestora
