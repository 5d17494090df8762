#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace zestora {

/// The filled image of a station's timer: green while food cooks, red while it burns. A run ends by hiding the parent
/// object. A run started during another is added to it, and the first to end ends both.
class ProgressBar final : public engine::Component {
public:
    static void describe(formats::Fields<ProgressBar>& field);

    static inline engine::Event<> onDrinkDone;

    engine::Ref<engine::Image> spriteImage;
    float fillTime = 10;
    float burningtime = 5;
    bool isSoupStation = false;  ///< under No-Burn it goes away instead of staying full

    void StartCooking(float cTime, float bTime);
    void StartProgress(float cTime, bool isDrink);
    void Stop();

    /// Shows the bar full and green.
    void StopProgress();
    void TimerOut();
    void BurningTimerJitter();
    void DisableProgressBar();

    /// The red phase slows down and never ends.
    void SetNoBurnTutorial() { noBurnTutorial = true; }

private:
    void onEnable() override;
    engine::Routine cookThenBurn();
    engine::Routine burn(float begun);
    engine::Routine fillOnce(bool isDrink);
    void trigger(const std::string& name);

    engine::Ref<engine::Animator> animator;
    bool noBurnTutorial = false;
    bool runOnce = true;
    bool runOutAnimOnce = true;
};

}  // namespace zestora
