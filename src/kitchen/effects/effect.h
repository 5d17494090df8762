#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// Sends a pooled effect back after its running time, in game seconds.
class ckEffect final : public engine::Component {
public:
    static void describe(formats::Fields<ckEffect>& field);
    static void expose(engine::Operations<ckEffect>& operation);

    bool poolAfterComplete = true;
    bool useStaticTime = false;  ///< the timer starts whenever the effect is shown
    float effectLength = 1;

    void PlayEffectForTime(float length);
    void StartEffect();

    /// Back to the pool: the first only with `poolAfterComplete`, the second always.
    void ResetEffect();
    void Reset();

private:
    void onEnable() override;
    engine::Routine expire();
};

/// Destroys an effect that is not pooled.
class ckDestroyEffects final : public engine::Component {
public:
    static void describe(formats::Fields<ckDestroyEffects>& field);

    float destroyTime = 1.5f;

private:
    void start() override;
    void DestroyEffect();
};

/// Spins its object, in degrees a second at speed 1.
class ckVFXRotate final : public engine::Component {
public:
    static void describe(formats::Fields<ckVFXRotate>& field);

    bool doRendererCheck = false;  ///< it rests while out of view
    float rotateX = 0;
    float rotateY = 0;
    float rotateZ = 0;
    float speed = 1;

private:
    void lateUpdate() override;
    bool isInView() const;
};

}  // namespace zestora
