#pragma once

#include "core/ports/plug.h"

namespace zestora {
struct PowerUpsData;
}

namespace zestora::ports {

/// The splash, the home screen, the settings and the cuisine screen.
class MenusPort {
public:
    virtual ~MenusPort() = default;

    /// Hides the splash panel's loading indicator.
    virtual void hideLoadingIndicator() {}

    /// Shows the home screen's sign-in reward badge if the reward is still on offer.
    virtual void refreshSignInOffer() {}
    /// Hides that badge, and refreshes the settings' sign-in switch.
    virtual void withdrawSignInOffer() {}
    /// Shows a downloaded picture file on the home screen. The bytes are untrusted.
    virtual void showCrossPromoPicture(const std::string& /*bytes*/) {}

    /// A cuisine was bought with gems: closes the unlock popup and plays its card's unlocking.
    virtual void celebrateCuisineUnlock(int /*index*/) {}
};

/// The pre-level screen with its three power-up offers. Blocks count from 0.
class PreLevelPort {
public:
    virtual ~PreLevelPort() = default;

    bool isTutorialLevel = false;  ///< the running level began with a lesson
    /// The level was quit from the pause popup: it does not end by itself, and collected coins are not scored.
    bool isGameQuitFromMiddle = false;

    /// Shows an offer at a price in gems, and clears the power-up controller's `isPowerUpActivated`.
    /// Null shows the level's objective instead.
    virtual void showOffer(int /*block*/, const std::shared_ptr<PowerUpsData>& /*power*/, int /*gemCost*/) {}
    /// The same for the one free offer of the festival's screen.
    virtual void showFestivalOffer(const std::shared_ptr<PowerUpsData>& /*power*/) {}
    /// Nothing is on offer: shows the level's objective, on the festival's screen too in that kitchen.
    virtual void withdrawOffers() {}
    /// Marks the first offer as taken, which sets `isPowerUpActivated`.
    virtual void markFirstOfferTaken() {}
    /// Grants the first offer as if its video had been watched.
    virtual void grantVideoPowerUp() {}

    /// The price of the first offer when there is no video.
    virtual void showNoVideoGemCost(int /*gems*/) {}
    virtual void hideBuyPowerUpButton() {}
};

inline MenusPort& menus() {
    return get<MenusPort>();
}

inline PreLevelPort& preLevel() {
    return get<PreLevelPort>();
}

}  // namespace zestora::ports
