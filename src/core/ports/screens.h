#pragma once

#include "core/ports/plug.h"

namespace engine {
class AudioClip;
class Object;
}  // namespace engine

namespace zestora::ports {

/// The interface root: the navigation stack, and the popups and screens around a running level.
/// Where the festival kitchen has its own banners or result screen, the open cuisine decides which is meant.
class ScreensPort {
public:
    virtual ~ScreensPort() = default;

    /// A level begins: empties the navigation stack and hides the menu background.
    virtual void clearMenus() {}
    virtual void showLoadingSpinner(bool /*shown*/) {}
    /// Plays once on the interface's audio source, subject to the sound switch.
    virtual void playInterfaceSound(const engine::AudioClip& /*clip*/) {}

    /// Shows the dimmer that popups share.
    virtual void showDimmer() {}
    /// Hides it, unless the settings or the coin shortage popup are still open.
    virtual void releaseDimmer() {}

    /// Shows the pointing hand at an object's position.
    virtual void pointHandAt(engine::Object& /*target*/) {}
    virtual void hideHand() {}

    /// While the start banner shows, the chef takes no taps.
    virtual bool isStartBannerShown() const { return false; }
    virtual bool isEndBannerShown() const { return false; }
    /// Opens the pause popup; the caller then enters the state `Pause`.
    virtual void showPausePopup() {}

    /// The level is over. If the state is `InGame`, the result screen enters `End` 0.2 s later and shows itself.
    virtual void showResults() {}
    /// Adds one trashed hand and its penalty, zero or negative, to the result screen's totals.
    virtual void countTrash(int /*penalty*/) {}
    virtual void resetTrashCount() {}
};

inline ScreensPort& screens() {
    return get<ScreensPort>();
}

}  // namespace zestora::ports
