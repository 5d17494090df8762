#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/object.h"
#include "ui/framework/ui_root.h"

namespace zestora {

/// Plays a popup out, and hides it once that is over. False, doing nothing, while it is on its way out already.
template <class Popup>
bool closeWithAnimation(Popup& popup) {
    constexpr float closingSeconds = 0.4f;
    if (popup.isInvoking("Hide")) {
        return false;
    }
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
    popup.root->template get<engine::Animator>().setTrigger("Out");
    popup.invoke("Hide", closingSeconds);
    return true;
}

}  // namespace zestora
