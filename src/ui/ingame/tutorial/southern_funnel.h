#pragma once

#include <string_view>

/// The steps of the new Southern kitchen's first lessons, as analytics knows them. Elsewhere nothing is reported.
namespace zestora {

enum class FunnelPlace { Plate, Tawa, Fryer, PickUp, Seat };

bool isInNewSouthernKitchen();

/// A lesson points at that place. `isCombo`: the first half of the combo lesson's order is done.
void reportFunnelStep(FunnelPlace place, bool isCombo);

/// A station has finished that dish. Sets `isCombo` when it is the combo's first half.
void reportFunnelPickUp(std::string_view dishName, bool& isCombo);

}  // namespace zestora
