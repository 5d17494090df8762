/*
 * Switches the spinner and reads its state from the object itself, so no separate flag can
 * disagree.
 */
#include "ui/framework/popups.h"

#include "engine/engine.h"

namespace zestora {

ENGINE_COMPONENT(UIPopups);

void UIPopups::ActiveLoadingBar(bool say) {
    engine::log("Active loading = {}", say ? "True" : "False");
    iapProgressObject->setActive(say);
}

bool UIPopups::isLoadingbarActive() const {
    return iapProgressObject->isActiveSelf();
}

}  // namespace zestora
