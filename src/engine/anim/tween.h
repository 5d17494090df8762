#pragma once

#include "engine/anim/ease.h"
#include "engine/base/math.h"

#include <functional>
#include <memory>

namespace engine {

class Component;

/// A handle to a running tween. Dropping it changes nothing, and an empty or finished one is harmless.
class Tween {
public:
    struct State;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : state(std::move(state)) {}

    /// Runs after the last value was set. A stopped tween never completes.
    Tween onComplete(std::function<void()> work);

    /// Counts real time, so that it goes on in a pause.
    Tween unscaled();

    void stop();
    bool isRunning() const;

private:
    std::weak_ptr<State> state;
};

/// Sets `from` at once, then a value at the end of each frame, and exactly `to` after `duration` seconds of game time.
/// It goes on while its owner is hidden, and ends when that is destroyed.
Tween tween(Component& owner, float from, float to, float duration, std::function<void(float)> setter,
            Ease ease = Ease::Linear);
Tween tween(Component& owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter,
            Ease ease = Ease::Linear);

}  // namespace engine
