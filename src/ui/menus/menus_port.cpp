/*
 * Forwards calls made through the menus port to the screens and popups that carry them out. It
 * holds no state and looks up its targets at each call.
 */
#include "core/ports/menus.h"
#include "engine/engine.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/cuisine_screen.h"
#include "ui/menus/home_screen.h"
#include "ui/menus/settings_panel.h"
#include "ui/menus/splash.h"
#include "ui/menus/unlock_cuisine_popup.h"

namespace zestora {

/// Passes what gameplay asks of the menus on to their screens.
class UIMenusPort final : public engine::Component, public ports::MenusPort {
    // Until this has run, the port does not lead here.
    void onCreate() override { ports::plug<ports::MenusPort>(*this); }

    void hideLoadingIndicator() override { uiRoot().splash->Hideloading(); }
    void refreshSignInOffer() override { uiRoot().homeScreen->UpdateGPGSIntroBtn(); }
    void showCrossPromoPicture(const std::string& bytes) override { uiRoot().homeScreen->showCrossPromo(bytes); }

    void withdrawSignInOffer() override {
        uiRoot().homeScreen->HideGPGSignInRewardBtn();
        uiPopups().settings->setGPGUI();
    }

    // The popup is told to hide before the card's routine starts. That routine runs on this
    // component, not on the cuisine screen that supplies it.
    void celebrateCuisineUnlock(int index) override {
        uiPopups().unlockCuisinePopup->OnHide();
        startRoutine(uiRoot().cuisineScreen->ShowCardCoroutine(index));
    }
};

ENGINE_COMPONENT(UIMenusPort);

}  // namespace zestora
