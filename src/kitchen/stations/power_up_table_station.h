#pragma once

#include "core/records/drink_data.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

namespace zestora {

/// Gives the kitchen's premium item on every tap, from the power-up's start to the end of the level.
class ckPowerUpTableStation final : public engine::Component {
public:
    static void describe(formats::Fields<ckPowerUpTableStation>& field);

    engine::Ref<engine::Object> Drink;
    engine::Ref<engine::SpriteRenderer> powerupImage;
    engine::Ref<engine::Object> powerUpEffects;

    /// Switches the table on with the drink of that id.
    void SetPowerUpDrink(int i);

    /// The same, and remembers the id; 0 switches the table off.
    void SetPreCookedMeal(int id);

    /// Puts a copy of the drink into a hand plate, if there is one.
    void TranformItem(const engine::Ref<engine::Object>& obj);

    bool isStationEnabled() const { return isOn; }
    int GetSelectedID() const { return iDSelected; }

private:
    void onEnable() override;
    void hideDrink();
    void switchOff();
    void HideEffects();

    bool isOn = false;
    int iDSelected = 0;
    UIDrinkData drinkData;
};

}  // namespace zestora
