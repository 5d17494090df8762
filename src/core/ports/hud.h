#pragma once

#include "core/ports/plug.h"

namespace zestora::ports {

/// The in-level HUD and the menus' currency bar.
class HudPort {
public:
    virtual ~HudPort() = default;

    /// Hides the currency bar and shows the in-level HUD.
    virtual void showLevelHud() {}
    /// Shows the currency bar and hides the in-level HUD.
    virtual void showMenuHud() {}

    /// Shows the level's customers and time before its clock starts.
    virtual void showLevelGoals(int /*customers*/, int /*seconds*/) {}
    virtual void showCustomerCount(int /*count*/) {}
    virtual void showPauseButton(bool /*shown*/) {}

    /// Sets the countdown, and starts it at a level's first call. At zero the HUD offers to continue, or calls
    /// `ckGameController::ReportTimeOver`.
    virtual void startTimer(float /*seconds*/) {}
    /// Shows the head-start panel and counts it down.
    virtual void StartHeadStart() {}
    /// Clears the power-up controller's `isHeadStart` and hides the panel.
    virtual void StopHeadStart() {}

    /// Lays the three goal marks out on the star bar.
    virtual void SetUIStars() {}
    /// Lets the star bar fill towards that many coins.
    virtual void showStarProgress(float /*coins*/) {}
    virtual void lightStars(int /*count*/) {}

    /// Floats the amount for 2 s at the HUD point of the table with that `locationIndex`.
    virtual void showPayment(int /*locationIndex*/, int /*coins*/) {}
    /// Flies one pooled "Coin_ToHUD" from that table's HUD point to the coin icon, and pulses the icon 0.2 s later.
    virtual void flyCoinFrom(int /*locationIndex*/) {}
    /// Adds a penalty, which is negative, to the number that floats over the dustbin.
    virtual void showTrashPenalty(int /*coins*/) {}

    virtual void showBalances(int /*coins*/, int /*gems*/, int /*supplies*/) {}
    /// Writes "mm:ss" into the currency bar's supply countdown.
    virtual void setSupplyCountdown(const std::string& /*text*/) {}
    virtual void hideSupplyCountdown() {}
    virtual void hideGemVideoButton() {}
    /// Writes "+" and the number beside the gem-video button.
    virtual void showGemVideoReward(int /*gems*/) {}
};

inline HudPort& hud() {
    return get<HudPort>();
}

}  // namespace zestora::ports
