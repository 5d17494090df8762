#pragma once

#include "engine/scene/component.h"
#include "formats/date_time.h"

namespace zestora {

/// A slot in which a power-up is equipped and takes time to prepare. It only switches its parts; a scene drives it.
class UIPowerupSlot final : public engine::Component {
public:
    static void describe(formats::Fields<UIPowerupSlot>& field);
    static void expose(engine::Operations<UIPowerupSlot>& operation);

    bool isSelected = false;
    bool isCooking = false;
    bool isCooked = false;

    void OnEquipPowerUp();
    void PreparePowerUp();
    void OnReadyButton();
    void UnselectPowerUp();
    void OnDeselectPowerUp();

    /// The two largest units: "01d02h", "02h03m" or "03m04s".
    static std::string ReturnStringfromTimeSpan(formats::TimeSpan t);
    static int GetDiamondCostforDeliverNow() { return 0; }

private:
    using Part = engine::Ref<engine::Object>;

    void showOnly(std::initializer_list<Part> shown);

    Part selectCardDialog;
    Part readyButton;
    Part Timer_;
    Part DeselectButton;
    Part videoAdButton;
    Part GemPurchaseButton;
    Part PowerUpImage;
    Part SelectedText;
};

}  // namespace zestora
