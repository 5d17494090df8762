/*
 * Gives effect objects their lifetime and their spin. A `ckEffect` waits out its length in a
 * coroutine and then hands its object to `ckVFXController`, a `ckDestroyEffects` destroys its
 * object after a delay, and a `ckVFXRotate` turns its object each frame.
 */
#include "kitchen/effects/effect.h"

#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "kitchen/effects/vfx_controller.h"

namespace zestora {

ENGINE_COMPONENT(ckEffect);
ENGINE_COMPONENT(ckDestroyEffects);
ENGINE_COMPONENT(ckVFXRotate);

void ckEffect::describe(formats::Fields<ckEffect>& field) {
    field("poolAfterComplete", &ckEffect::poolAfterComplete);
    field("useStaticTime", &ckEffect::useStaticTime);
    field("effectLength", &ckEffect::effectLength);
}

void ckEffect::expose(engine::Operations<ckEffect>& operation) {
    operation("StartEffect", &ckEffect::StartEffect);
}

void ckEffect::onEnable() {
    if (useStaticTime) {
        StartEffect();
    }
}

void ckEffect::PlayEffectForTime(float length) {
    // Stored before the start because `expire` reads it; the new length also stays for later
    // starts.
    effectLength = length;
    StartEffect();
}

void ckEffect::StartEffect() {
    startRoutine(expire());
}

engine::Routine ckEffect::expire() {
    co_await engine::seconds(effectLength);
    ResetEffect();
}

void ckEffect::ResetEffect() {
    if (poolAfterComplete) {
        Reset();
    }
}

void ckEffect::Reset() {
    // The controller ignores an object whose name matches no template, or one already in the pool.
    ckVFXController::vfxController->PoolObject(object());
}

void ckDestroyEffects::describe(formats::Fields<ckDestroyEffects>& field) {
    field("destroyTime", &ckDestroyEffects::destroyTime);
}

void ckDestroyEffects::start() {
    invoke(&ckDestroyEffects::DestroyEffect, destroyTime);
}

void ckDestroyEffects::DestroyEffect() {
    object().destroy();
}

void ckVFXRotate::describe(formats::Fields<ckVFXRotate>& field) {
    field("doRendererCheck", &ckVFXRotate::doRendererCheck);
    field("rotateX", &ckVFXRotate::rotateX);
    field("rotateY", &ckVFXRotate::rotateY);
    field("rotateZ", &ckVFXRotate::rotateZ);
    field("speed", &ckVFXRotate::speed);
}

void ckVFXRotate::lateUpdate() {
    if (!doRendererCheck || isInView()) {
        // With `rotateZ` 90 and `speed` 2, a frame of 1/60 second turns the object by 3 degrees.
        object().localRotation += engine::Vec3(rotateX, rotateY, rotateZ) * engine::deltaTime() * speed;
    }
}

bool ckVFXRotate::isInView() const {
    const auto picture = object().find<engine::Drawable>();
    // Without a running picture there are no bounds to test, so the object counts as out of view.
    if (!picture || !picture->isRunning()) {
        return false;
    }
    const engine::Box box = object().toWorld().apply(picture->bounds());
    const engine::Box view = engine::mainView();
    // The boxes must overlap in both x and y; depth is ignored. Touching edges do not count: a box
    // from 5 to 6 is outside a view that ends at 5.
    return box.min.x < view.max.x && box.max.x > view.min.x && box.min.y < view.max.y && box.max.y > view.min.y;
}

}  // namespace zestora
