#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/object.h"
#include "ui/framework/ui_root.h"

namespace zestora {

/// Plays the popup-out sound and hides a popup `seconds` later. False, doing nothing, while it is on its way out
/// already: a second tap in that time must neither sound again nor put the hiding off.
template <class Popup>
bool closeAfter(Popup& popup, float seconds) {
    if (popup.isInvoking("Hide")) {
        return false;
    }
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
    popup.invoke("Hide", seconds);
    return true;
}

/// The same, playing the popup out with its animator's "Out" until it is hidden.
template <class Popup>
bool closeWithAnimation(Popup& popup) {
    constexpr float closingSeconds = 0.4f;
    if (!closeAfter(popup, closingSeconds)) {
        return false;
    }
    popup.root->template get<engine::Animator>().setTrigger("Out");
    return true;
}

}  // namespace zestora
