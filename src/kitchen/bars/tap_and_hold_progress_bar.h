#pragma once

#include "engine/scene/component.h"

namespace engine {
class Slider;
}

namespace zestora {

/// The slider of the lesson on holding a customer: it rises while the press lasts and sinks after it.
class TapAndHoldProgressBar final : public engine::Component {
public:
    static void describe(formats::Fields<TapAndHoldProgressBar>& field);

    static inline engine::Ref<TapAndHoldProgressBar> instance;

    engine::Ref<engine::Slider> TSlider;

    void StartProgressBar();
    void StopPregressBar();
    void Enable();

private:
    void start() override { instance = this; }
    void update() override;
    void rise();
    void sink();

    bool RunProgress = false;
    bool stopOnThresold = false;
};

}  // namespace zestora
