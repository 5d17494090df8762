#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Runs the routines and delayed calls of all components, each kind in the order in which they were started.
class Scheduler {
public:
    enum class Clock { Game, Real };

    struct DelayedCall {
        Ref<Component> owner;
        std::string key;
        std::function<void()> work;
        float interval = 0;  ///< 0 for once
        Clock clock = Clock::Game;
    };

    RoutineHandle start(Component& owner, Routine routine);
    RoutineHandle schedule(DelayedCall call, float delay);

    /// An empty key stands for all of the owner's calls.
    void cancel(const Component& owner, std::string_view key);
    bool isPending(const Component& owner, std::string_view key) const;

    void runDelayedCalls();
    void runRoutines();
    void runEndOfFrame();

private:
    struct Task {
        Ref<Component> owner;
        unsigned epoch = 0;
        Routine routine;
        std::int64_t lastFrame = 0;
        bool running = true;
    };

    struct Timer {
        DelayedCall call;
        double deadline = 0;
        bool running = true;
    };

    static bool isLive(const Task& task);
    static void resume(Task& task, bool atEndOfFrame);
    static bool advance(Task& task, Routine& routine, bool atEndOfFrame);

    std::vector<std::shared_ptr<Task>> tasks;
    std::vector<std::shared_ptr<Timer>> timers;
};

}  // namespace engine
