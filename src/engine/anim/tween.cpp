/*
 * Moves values over time: after each update, the Tweens system advances the running tweens and
 * hands the new values to their setters. The system owns the states through shared pointers, and a
 * Tween handle holds a weak one, so a handle finds nothing once the system has let go. A state
 * leaves the list after it has ended or its owner is gone.
 */
#include "engine/anim/tween.h"

#include "engine/base/system.h"
#include "engine/scene/component.h"

namespace engine {

struct Tween::State {
    Ref<Component> owner;
    float duration = 0;
    Ease ease = Ease::Linear;
    std::function<void(float share)> apply;
    std::function<void()> completion;
    double elapsed = 0;
    bool unscaled = false;
    bool ended = false;

    bool isRunning() const { return !ended && owner; }
};

namespace {

class Tweens final : public System {
public:
    Tween start(Tween::State state) {
        // Comes before the state is stored, so a setter that throws here leaves no tween behind.
        state.apply(0);
        running.push_back(std::make_shared<Tween::State>(std::move(state)));
        return Tween(running.back());
    }

    /// By index, since a callback may start more; those wait for the next frame.
    void afterUpdate() override {
        for (std::size_t i = 0, count = running.size(); i < count; ++i) {
            // The list holds pointers, so this reference stays valid when a callback starts a
            // tween and the vector moves its elements.
            if (Tween::State& state = *running[i]; state.isRunning()) {
                guarded("a tween", [&state] { advance(state); });
                // Without the test for elapsed > 0, a tween of zero duration would end before time
                // had moved, with its last value never set.
                state.ended |= state.elapsed > 0 && state.elapsed >= state.duration;  // even if its setter threw
            }
        }
        std::erase_if(running, [](const auto& state) { return !state->isRunning(); });
    }

private:
    static void advance(Tween::State& state) {
        const float step = state.unscaled ? stepSeconds : deltaTime();
        if (step <= 0) {
            return;
        }
        state.elapsed += step;
        // With a duration of 0 the first step is also the last, so the division below is not
        // reached.
        const bool isLast = state.elapsed >= state.duration;
        state.apply(isLast ? 1 : eased(state.ease, static_cast<float>(state.elapsed) / state.duration));
        // The setter may just have stopped the tween or destroyed its owner, and then the
        // completion must not run.
        if (isLast && state.isRunning()) {
            state.ended = true;
            if (state.completion) {
                state.completion();
            }
        }
    }

    std::vector<std::shared_ptr<Tween::State>> running;
};

template <class T>
Tween startTween(Component& owner, T from, T to, float duration, std::function<void(T)> setter, Ease ease) {
    // At share 1 it passes `to` itself, because from + (to - from) can miss it by rounding.
    const auto apply = [=](float share) { setter(share == 1 ? to : from + (to - from) * share); };
    return shared<Tweens>().start({owner, duration, ease, apply});
}

}  // namespace

// There is room for one callback, so a second call replaces the first.
Tween Tween::onComplete(std::function<void()> work) {
    if (const auto tween = state.lock()) {
        tween->completion = std::move(work);
    }
    return *this;
}

Tween Tween::unscaled() {
    if (const auto tween = state.lock()) {
        tween->unscaled = true;
    }
    return *this;
}

void Tween::stop() {
    if (const auto tween = state.lock()) {
        tween->ended = true;
    }
}

bool Tween::isRunning() const {
    const auto tween = state.lock();
    return tween && tween->isRunning();
}

Tween tween(Component& owner, float from, float to, float duration, std::function<void(float)> setter, Ease ease) {
    return startTween(owner, from, to, duration, std::move(setter), ease);
}

Tween tween(Component& owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter, Ease ease) {
    return startTween(owner, from, to, duration, std::move(setter), ease);
}

}  // namespace engine
