#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// Asks, over the home screen, whether to leave the game.
class UIGameQuit final : public engine::Component {
public:
    static void describe(formats::Fields<UIGameQuit>& field);
    static void expose(engine::Operations<UIGameQuit>& operation);

    engine::Ref<engine::Object> root;

    void Show();
    void Hide();
    /// Stays in the game.
    void OnClose();
    /// Saves everything, and closes the application 0.6 s later.
    void OnQuitGame();

private:
    void QuitGame();

    engine::Ref<engine::Object> stayButtonVFX;
    engine::Ref<engine::Object> backPanel;
};

}  // namespace zestora
