#pragma once

#include "core/game/views.h"

namespace zestora {

/// Asks the player to rate the game. After "Rate" or "No thanks" it never shows again.
class UIRateUs final : public ckUI::UIMonoProperty {
public:
    static void describe(formats::Fields<UIRateUs>& field);
    static void expose(engine::Operations<UIRateUs>& operation);

    void Show() override;
    /// Also restarts the count of levels that leads to the next asking.
    void Hide() override;
    void Rate();
    void Later();
    void NoThanks();

private:
    engine::Ref<engine::Object> rateButnVFX;
};

}  // namespace zestora
