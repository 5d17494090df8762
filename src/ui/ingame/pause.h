#pragma once

#include "core/game/views.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zestora {

class UIToggle;

/// The pause popup's view, over the shared dimmer.
class PauseMenu final : public ckUI::UIProperty {
public:
    static void describe(formats::Fields<PauseMenu>& field);

    void Show() override;
    void Hide() override;
};

/// The pause popup of a running level: resume, quit, and the music and sound switches.
class UIPause final : public engine::Component {
public:
    static void describe(formats::Fields<UIPause>& field);
    static void expose(engine::Operations<UIPause>& operation);

    PauseMenu menu;
    bool isShowingPause = false;

    /// The caller enters the state `Pause`.
    void Show();
    /// Time runs at once; play goes on half a second later.
    void onResumeButtonClicked();
    /// The same without closing the popup.
    void onContinueButtonClick();
    /// Asks whether to quit the level.
    void onCloseButtonClicked();
    /// The switches are stored with the next save.
    void onMusicButtonClicked();
    void onSoundButtonClicked();
    /// Neither restarts time, so no button of a paused level may call them.
    void OnHomeButtonPressed();
    void OnNextButtonPressed();

private:
    void updateButtons();
    void OnClose();
    void HidePause() { menu.Hide(); }
    void OnResume();

    engine::Ref<engine::Button> HomeButton;
    engine::Ref<engine::Button> ResumeButton;
    engine::Ref<engine::Text> txHeaderLevel;
    engine::Ref<UIToggle> toggleMusic;
    engine::Ref<UIToggle> toggleSFX;
};

}  // namespace zestora
