#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// What a routine is waiting for. Made by the functions below.
struct Wait {
    enum class For { Nothing, Frame, GameTime, RealTime, EndOfFrame, Condition };

    Wait() = default;
    explicit Wait(For what, double deadline = 0, std::function<bool()> condition = {})
        : what(what), deadline(deadline), condition(std::move(condition)) {}

    For what = For::Nothing;
    double deadline = 0;
    std::function<bool()> condition;

    bool await_ready() const { return what == For::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().wait = std::move(*this);
    }
    void await_resume() const {}
};

Wait seconds(float gameSeconds);  ///< stands still in a pause; lasts at least to the next frame
Wait realSeconds(float duration);
Wait nextFrame();  ///< also in a pause
Wait endOfFrame();
Wait until(std::function<bool()> condition);  ///< tested at once, then once a frame

/// A timed routine: a coroutine that `Component::startRoutine` runs. It can `co_await` a `Wait` or another routine.
/// Take parameters by value, keep each `co_await` a plain statement, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine();

    bool await_ready() const { return !handle; }
    void await_suspend(Handle outer);
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle(handle) {}
    Handle handle;
};

struct Routine::promise_type {
    Wait wait;
    Routine inner;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
};

/// Stops a started routine or a delayed call. An empty or finished one is harmless.
class RoutineHandle {
public:
    void stop();
    /// A routine ended by hiding its object reads as running until the end of that frame.
    bool isRunning() const;

private:
    friend class Scheduler;
    std::shared_ptr<bool> running;
};

}  // namespace engine
