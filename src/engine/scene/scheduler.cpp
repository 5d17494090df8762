/*
 * Keeps a list of coroutine tasks and a list of timed calls, and moves both on in passes made once
 * a frame. `start` runs a routine at once up to its first wait; later passes resume it from its
 * innermost wait outwards. Stopping and cancelling just clear a `running` flag, and entries are
 * erased at the end of a pass, because the code being run may itself start, stop or cancel others.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/world_state.h"

#include <algorithm>

namespace engine {

namespace {

/// Lets a wait of exactly so many frames end on that frame, whatever the rounding.
constexpr double deadlineSlack = 1e-4;

double read(Scheduler::Clock clock) {
    const World::State& world = currentWorld();
    return clock == Scheduler::Clock::Game ? world.gameTime : world.realTime;
}

// `seconds(0.1f)` adds about 0.1000000015, while six frames of 1/60 add up to about 0.1; the slack
// lets the sixth frame end that wait.
bool hasPassed(double deadline, Scheduler::Clock clock) {
    return read(clock) + deadlineSlack >= deadline;
}

// A frame wait takes the default branch and is over whenever asked; the `lastFrame` check in
// `runRoutines` is what holds it back. `Nothing` passes in both kinds of pass, so a routine
// without a wait can begin in either.
bool isOver(const Wait& wait, bool atEndOfFrame) {
    if (atEndOfFrame) {
        return wait.what == Wait::For::EndOfFrame || wait.what == Wait::For::Nothing;
    }
    switch (wait.what) {
    case Wait::For::GameTime: return hasPassed(wait.deadline, Scheduler::Clock::Game);
    case Wait::For::RealTime: return hasPassed(wait.deadline, Scheduler::Clock::Real);
    case Wait::For::Condition: return wait.condition();
    case Wait::For::EndOfFrame: return false;
    default: return true;
    }
}

}  // namespace

// The deadline is fixed when this is called, not when it is awaited. At a time scale of 0 the game
// clock stands still and the wait goes on.
Wait seconds(float gameSeconds) {
    return Wait(Wait::For::GameTime, read(Scheduler::Clock::Game) + gameSeconds);
}

Wait realSeconds(float duration) {
    return Wait(Wait::For::RealTime, read(Scheduler::Clock::Real) + duration);
}

Wait nextFrame() {
    return Wait(Wait::For::Frame);
}

Wait endOfFrame() {
    return Wait(Wait::For::EndOfFrame);
}

Wait until(std::function<bool()> condition) {
    return Wait(Wait::For::Condition, 0, std::move(condition));
}

// The promise holds the inner routine, so destroying an outer frame destroys the whole chain below
// it.
Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

void Routine::await_suspend(Handle outer) {
    outer.promise().inner = std::move(*this);
}

void RoutineHandle::stop() {
    if (running) {
        *running = false;
    }
}

bool RoutineHandle::isRunning() const {
    return running && *running;
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    RoutineHandle handle;
    if (!owner.isAlive() || !owner.object().isActiveInHierarchy() || !routine.handle) {
        return handle;
    }
    const auto task = std::make_shared<Task>(Task{owner, owner.routineEpoch, std::move(routine)});
    // Points at the flag but shares ownership of the whole task, so a handle can still be read
    // after the scheduler has dropped the task.
    handle.running = {task, &task->running};
    tasks.push_back(task);
    resume(*task, false);
    return handle;
}

bool Scheduler::isLive(const Task& task) {
    return task.running && task.owner && task.owner->routineEpoch == task.epoch;
}

/// Returns whether the routine has come to its end.
bool Scheduler::advance(Task& task, Routine& routine, bool atEndOfFrame) {
    Routine::promise_type& state = routine.handle.promise();
    // Goes round again when the resumed code has just awaited another routine, so that the inner
    // one begins in the same pass.
    do {
        if (state.inner.handle) {
            if (!advance(task, state.inner, atEndOfFrame)) {
                return false;
            }
            state.inner = {};
        } else if (!isOver(state.wait, atEndOfFrame)) {
            return false;
        }
        if (!isLive(task)) {
            return false;
        }
        // A routine started in frame 10 is marked 10, so that frame's `runRoutines` skips it and
        // frame 11 resumes it.
        task.lastFrame = frameCount();
        routine.handle.resume();
        if (state.error) {
            std::rethrow_exception(state.error);
        }
    } while (!routine.handle.done() && state.inner.handle);
    return routine.handle.done();
}

void Scheduler::resume(Task& task, bool atEndOfFrame) {
    try {
        if (advance(task, task.routine, atEndOfFrame)) {
            task.running = false;
        }
    } catch (const std::exception& error) {
        task.running = false;
        reportFailure(task.owner ? "a routine of " + describePlace(*task.owner) : "a routine", error.what());
    }
}

void Scheduler::runRoutines() {
    const std::int64_t frame = frameCount();
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        Task& task = *tasks[index];
        if (isLive(task) && task.lastFrame != frame) {
            resume(task, false);
        }
    }
}

void Scheduler::runEndOfFrame() {
    for (std::size_t index = 0, count = tasks.size(); index < count; ++index) {
        if (isLive(*tasks[index])) {
            resume(*tasks[index], true);
        }
    }
    std::erase_if(tasks, [](const auto& task) {
        task->running = isLive(*task);
        return !task->running;
    });
}

RoutineHandle Scheduler::schedule(DelayedCall call, float delay) {
    const double deadline = read(call.clock) + delay;
    timers.push_back(std::make_shared<Timer>(Timer{std::move(call), deadline}));
    RoutineHandle handle;
    handle.running = {timers.back(), &timers.back()->running};
    return handle;
}

void Scheduler::cancel(const Component& owner, std::string_view key) {
    for (const auto& timer : timers) {
        if (timer->call.owner == &owner && (key.empty() || timer->call.key == key)) {
            timer->running = false;
        }
    }
}

bool Scheduler::isPending(const Component& owner, std::string_view key) const {
    return std::ranges::any_of(timers, [&](const auto& timer) {
        return timer->running && timer->call.owner == &owner && timer->call.key == key;
    });
}

void Scheduler::runDelayedCalls() {
    for (std::size_t index = 0, count = timers.size(); index < count; ++index) {
        Timer& timer = *timers[index];
        Component* owner = timer.call.owner.get();
        if (owner == nullptr) {
            timer.running = false;
        } else if (timer.running && hasPassed(timer.deadline, timer.call.clock)) {
            // Settled before the work runs, so that the work can cancel its own repeats. Adding to
            // the old deadline keeps the rhythm: 2.5 with an interval of 0.5 gives 3.0, then 3.5,
            // however late the pass comes.
            timer.running = timer.call.interval > 0;
            timer.deadline += timer.call.interval;
            runStep(*owner, "a delayed call", timer.call.work);
        }
    }
    std::erase_if(timers, [](const auto& timer) { return !timer->running; });
}

}  // namespace engine
