#pragma once

#include "core/game/views.h"

namespace zestora {

/// The panel with the loading bar, which the scene "Game" opens on.
class UILoadingScreen final : public ckUI::UIProperty {
public:
    static void describe(formats::Fields<UILoadingScreen>& field);

    engine::Ref<engine::Object> playObject;
    engine::Ref<engine::Object> chef;
    engine::Ref<engine::Object> logo;

    /// Shows or hides the play object, with a pop.
    void EnablePlay(bool say);
};

}  // namespace zestora
