#pragma once

#include "engine/scene/scene.h"
#include "kitchen/groups/upgradable.h"
#include "kitchen/station_sound.h"

namespace zestora {

class ckDrink;
class UIKitchenItemProgress;

/// Fills one glass after another until its counter is full, from level `iActiveLvl` on.
class ckDrinkStation final : public engine::Component, public IUpgradable {
public:
    static void describe(formats::Fields<ckDrinkStation>& field);
    static void expose(engine::Operations<ckDrinkStation>& operation);

    static inline engine::Ref<ckDrinkStation> scriptDrink;

    engine::Template Drink;
    int processID = 0;
    int drinkTutorialLevel = 4;

    /// The last filled glass; empty when there is none.
    engine::Ref<engine::Object> getItem() const;

    /// Moves that glass into a hand plate and fills on.
    void TranformItem(const engine::Ref<engine::Object>& obj);
    int GetAvialbleDrinkCount() const { return static_cast<int>(drinkGlases.size()); }

    /// Puts a glass back where it stood, hidden.
    void ConsumeDrink(ckDrink& drink);

    void Activate() { isActivated = true; }
    void DisableifnotAvailforLevel();
    void SetValuestoStations();
    void OnTutorialStart();
    void StartActions();
    void ResetStation();

private:
    void onEnable() override;
    void start() override;
    bool ValidateDrink() const;
    void StartFillingDrink();
    void MakeDrink();

    std::vector<engine::Ref<engine::Object>> drinkGlases;  ///< the filled ones
    int places = 0;
    engine::Ref<engine::Object> initialTransform;
    engine::Ref<UIKitchenItemProgress> progress;
    StationSound sound;
};

}  // namespace zestora
