#pragma once

#include "engine/scene/component.h"

namespace zestora {

class ProgressBar;

/// A station's handle on its timer bar. It sits on an object that stays active. Times are in seconds.
class UIKitchenItemProgress final : public engine::Component {
public:
    static void describe(formats::Fields<UIKitchenItemProgress>& field);

    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Object> childObject;  ///< the bar's parent

    void ActivateProgressBar(float cookingTime, float burningTime);
    void ActivateProgressBar(float cookingTime);

    /// A one-phase run that ends with `ProgressBar::onDrinkDone`.
    void ActivateDrinkBar(float cookingTime);
    void StopProgressBar();
    void AnimateNoBurnTutorial();

private:
    void show(float cookingTime);
};

}  // namespace zestora
