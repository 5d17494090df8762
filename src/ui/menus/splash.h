#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// The first panel of the scene "Game"; it gives way to the loading screen by itself.
class UISplash final : public engine::Component {
public:
    static void describe(formats::Fields<UISplash>& field);

    engine::Ref<engine::Object> root;

    void ShowLoading() const;
    void Hideloading() const;

private:
    void start() override;
    void HideThis();

    engine::Ref<engine::Object> LoadiingScreen;
    engine::Ref<engine::Object> loadingObject;
    float disableTime = 0.5f;  ///< the loading bar must take longer
};

}  // namespace zestora
