#pragma once

#include "core/game/views.h"

namespace zestora {

/// Offers supplies for a video, and goes back to the pre-level screen. Supplies are unlimited, so no flow opens it.
class UIOutofSupplies final : public ckUI::UIMonoProperty {
public:
    static void describe(formats::Fields<UIOutofSupplies>& field);
    static void expose(engine::Operations<UIOutofSupplies>& operation);

    void Show() override;
    void Hide() override;
    void OnShow();
    void OnHide();
    void OnStoreButton();
    /// The video card.
    void OnSecondCardSelected();

private:
    void giveSupplies();

    engine::Ref<engine::Object> storeVfx;
    engine::Ref<engine::Object> buttonPosAd;
    int OutOfSupplyValue = 10;
    bool notTrigger = false;  ///< closing is not reported after a video
};

}  // namespace zestora
