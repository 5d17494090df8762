#pragma once

#include "engine/scene/component.h"

namespace engine {
class Slider;
}

namespace zestora {

/// The loading bar: fills in a fixed time and then says so, once.
class UIProgressbar final : public engine::Component {
public:
    static void describe(formats::Fields<UIProgressbar>& field);

    static inline engine::Event<> onLoadingComplete;

private:
    void start() override;
    void update() override;

    engine::Ref<engine::Slider> slider;
    float timeToComplete = 1;
    bool startLoading = false;
};

}  // namespace zestora
