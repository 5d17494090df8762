#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/object.h"
#include "ui/framework/ui_root.h"

namespace zestora {

/// What the festival's popups share, on or off the navigation stack: the dimmer, and a way out that takes a moment.
/// `root` has an animator with "In" and "Out".
template <class Base>
class HoliPopup : public Base {
public:
    void Show() override {
        Base::Show();
        uiPopups().backPanel->setActive(true);  // afterwards, since a screen that is covered switches it off
        animate("In");
    }

    void Hide() override {
        closing.stop();
        uiPopups().backPanel->setActive(false);
        Base::Hide();
    }

    /// Plays "Out" and then hides. A repeat is ignored meanwhile.
    void OnHide() {
        constexpr float exitSeconds = 0.4f;
        if (!closing.isRunning()) {
            uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
            animate("Out");
            closing = this->after(exitSeconds, [this] { Hide(); });
        }
    }

private:
    void animate(const std::string& trigger) const { this->root->template get<engine::Animator>().setTrigger(trigger); }

    engine::RoutineHandle closing;
};

}  // namespace zestora
