#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

namespace zestora {

/// The size that the kitchens are laid out for, in world units.
inline constexpr float kitchenWidth = 18.25f;
inline constexpr float kitchenHeight = 10.33f;

/// Width over height.
float screenAspect();

/// How many world units the main camera sees across.
float visibleWorldWidth();

/// The menus' backdrop, scaled to fill the screen.
class UIBGScale final : public engine::Component {
public:
    static void describe(formats::Fields<UIBGScale>& field);

    static inline engine::Ref<UIBGScale> instance;

    void SetMainBG();
    void SetLoadingBG();
    void Resize();

private:
    void onCreate() override { instance = this; }
    void onEnable() override;
    void start() override { Resize(); }

    engine::Ref<engine::Object> rootObject;
    engine::Ref<engine::SpriteRenderer> spriteImage;
    engine::Sprite MainBG;
    engine::Sprite LoadingBG;
    engine::Ref<engine::Object> splashScreenNativeAd;
    engine::Ref<engine::Object> bgImageNativeAd;
};

/// Scales a kitchen to the screen's width. Its two offset objects shrink with it, and never grow.
class AutoStretch final : public engine::Component {
public:
    static void describe(formats::Fields<AutoStretch>& field);

    void Resize();

private:
    void start() override { Resize(); }

    engine::Ref<engine::Object> kitchenOffset;
    engine::Ref<engine::Object> CustomerOffset;
    float width = kitchenWidth;
};

/// Pulls its camera back on a narrow screen until a kitchen's whole width is in view. The rooms are drawn larger than
/// their play area for that, and nothing in them has to be scaled.
class KitchenCameraFit final : public engine::Component {
private:
    void onCreate() override;
    void onEnable() override;
    void fit();

    float smallestSize = 0;
};

/// Shrinks an interface object evenly on a screen too narrow for its whole width, and gives it back its size on a wider
/// one. Its parent's width is the room.
class ShrinkToWidth final : public engine::Component {
private:
    void onEnable() override { fit(); }
    // After the canvas has taken a new size.
    void lateUpdate() override { fit(); }
    void fit();
};

/// Gives its canvas a lower reference resolution on a very wide screen.
class canvasScale final : public engine::Component {
private:
    void onCreate() override;
    void onEnable() override;
    void chooseResolution();
};

}  // namespace zestora
