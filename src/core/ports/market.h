#pragma once

#include "core/game/cuisine.h"
#include "core/ports/plug.h"

namespace zestora {
struct MarketCard;
}

namespace zestora::ports {

/// The market, the store and the shortage popups.
class MarketPort {
public:
    virtual ~MarketPort() = default;

    /// Rebuilds the market's tabs for the open cuisine.
    virtual void SetCuisineMarket() {}
    /// Reads the remote store's `recommendedListAllCuisine`.
    virtual void SetAllCuisineRecommendFromRC() {}
    /// The last step of the open cuisine's card for that appliance; 0 when it has no card.
    virtual int iMaxUpgrade(int /*stationId*/) { return 0; }
    /// The market's own cards of a cuisine, for remote prices to be written into; null when it has none.
    /// For Southern they follow `DataConst::isNewSouthernKitchen`.
    virtual std::vector<MarketCard>* applianceCards(EnumCusine /*cuisine*/) { return nullptr; }

    virtual void showGemShortage() {}

    /// What the store gives for a watched video.
    virtual void setSuppliesPerVideo(int /*supplies*/) {}
    /// The store's whole line about the next supply.
    virtual void setSupplyTimer(const std::string& /*text*/) {}
    virtual void hideSupplyTimer() {}
};

inline MarketPort& market() {
    return get<MarketPort>();
}

}  // namespace zestora::ports
