/*
 * Fits backdrop, kitchen, camera and canvas to the shape of the screen. Two measures drive it:
 * `screenAspect` comes from the screen alone, while `visibleWorldWidth` and the backdrop depend on
 * what the main camera sees. A change to the camera's size therefore changes what the backdrop
 * needs.
 */
#include "ui/framework/widgets/screen_fit.h"

#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/engine.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(UIBGScale);
ENGINE_COMPONENT(AutoStretch);
ENGINE_COMPONENT(KitchenCameraFit);
ENGINE_COMPONENT(canvasScale);
ENGINE_COMPONENT(ShrinkToWidth);

namespace {

// A 16:9 screen, about 1.78, keeps the usual resolution, while a 2:1 screen gets the wide one.
constexpr float wideAspect = 1.9f;
constexpr engine::Vec2 wideResolution{960, 540};
constexpr engine::Vec2 usualResolution{800, 600};

void scaleEvenly(const engine::Ref<engine::Object>& object, float scale) {
    if (object) {
        object->localScale = {scale, scale, 1};
    }
}

}  // namespace

float screenAspect() {
    return engine::screenSize().x / engine::screenSize().y;
}

float visibleWorldWidth() {
    return engine::mainView().size().x;
}

void UIBGScale::describe(formats::Fields<UIBGScale>& field) {
    field("rootObject", &UIBGScale::rootObject);
    field("spriteImage", &UIBGScale::spriteImage);
    field("MainBG", &UIBGScale::MainBG);
    field("LoadingBG", &UIBGScale::LoadingBG);
    field("splashScreenNativeAd", &UIBGScale::splashScreenNativeAd);
    field("bgImageNativeAd", &UIBGScale::bgImageNativeAd);
}

void UIBGScale::onEnable() {
    listen(engine::onScreenResized(), &UIBGScale::Resize);
    // The backdrop is measured against the camera's view, which can change while the screen keeps
    // its size.
    listen(engine::onViewChanged(), &UIBGScale::Resize);
    Resize();
}

void UIBGScale::SetMainBG() {
    spriteImage->sprite = MainBG;
    if (splashScreenNativeAd) {
        splashScreenNativeAd->setActive(false);
    }
    if (bgImageNativeAd) {
        bgImageNativeAd->setActive(true);
    }
    // Has to follow the change of sprite, because the scale is worked out from the new picture's
    // size.
    Resize();
}

void UIBGScale::SetLoadingBG() {
    spriteImage->sprite = LoadingBG;
    Resize();
}

void UIBGScale::Resize() {
    // The pictures are wider than most screens, and fitting only their width would leave the kitchen showing.
    const engine::Vec2 picture = spriteImage->sprite.size() * spriteImage->object().unitsPerPixel();
    // A view of 20 by 10 and a picture of 16 by 9 need 1.25 and 1.11. Taking the larger covers
    // both directions, and the picture overhangs in height.
    const engine::Vec2 needed = engine::mainView().size() / picture;
    scaleEvenly(rootObject, std::max(needed.x, needed.y));
}

void AutoStretch::describe(formats::Fields<AutoStretch>& field) {
    field("kitchenOffset", &AutoStretch::kitchenOffset);
    field("CustomerOffset", &AutoStretch::CustomerOffset);
    field("width", &AutoStretch::width);
}

void AutoStretch::Resize() {
    // With the default width, a view 14.6 units wide gives 0.8 for all three objects. One of
    // 20.075 gives 1.1 for this object, while the offsets stay at 1.
    const float scale = visibleWorldWidth() / width;
    scaleEvenly(object(), scale);
    scaleEvenly(kitchenOffset, std::min(scale, 1.0f));
    scaleEvenly(CustomerOffset, std::min(scale, 1.0f));
}

void KitchenCameraFit::onCreate() {
    // Read once, before `fit` overwrites the camera's size, so a wider screen can bring the
    // original size back.
    smallestSize = object().get<engine::Camera>().orthographicSize();
}

void KitchenCameraFit::onEnable() {
    listen(engine::onScreenResized(), &KitchenCameraFit::fit);
    fit();
}

void KitchenCameraFit::fit() {
    // The orthographic size is half the view's height. At 4:3 the kitchen needs 18.25 / 1.33 / 2,
    // about 6.84; at 2:1 it needs only 4.56, and the larger of that and the original size is used.
    object().get<engine::Camera>().setOrthographicSize(std::max(smallestSize, kitchenWidth / screenAspect() / 2));
}

void ShrinkToWidth::fit() {
    const float width = object().size().x;
    // Without a parent the room equals the object's own width, which leaves the scale at 1.
    const float room = object().parent() ? object().parent()->size().x : width;
    // A width of 500 in a room of 400 gives 0.8. The test for zero avoids a division by zero for
    // an object that has no width.
    const float scale = width > 0 ? std::min(1.0f, room / width) : 1.0f;
    object().localScale = {scale, scale, 1};
}

void canvasScale::onCreate() {
    engine::log("~~~~~~~~~~~~~~~~~~~>>>>>>>>> :::: {}", screenAspect());
}

void canvasScale::onEnable() {
    listen(engine::onScreenResized(), &canvasScale::chooseResolution);
    chooseResolution();
}

void canvasScale::chooseResolution() {
    object().get<engine::Canvas>().setReferenceResolution(screenAspect() >= wideAspect ? wideResolution
                                                                                       : usualResolution);
}

}  // namespace zestora
