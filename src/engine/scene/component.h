#pragma once

#include "engine/base/event.h"
#include "engine/base/time.h"
#include "engine/scene/operations.h"
#include "engine/scene/routine.h"
#include "formats/fields.h"

namespace engine {

class Object;
struct ComponentClass;

/// Behaviour attached to an object. A subclass lists what scene data may set in `describe` and what may be called by
/// name in `expose`, and is registered by `ENGINE_COMPONENT` in its source file.
class Component : public Entity {
public:
    static void describe(formats::Fields<Component>&) {}
    static void expose(Operations<Component>&) {}

    Object& object() const { return *owner; }
    const ComponentClass& componentClass() const { return *kind; }

    bool isEnabled() const { return enabled; }
    void setEnabled(bool on);

    /// Enabled, on an object that is active in the hierarchy.
    bool isRunning() const { return running; }

    /// Removes this component from its object at the end of the frame.
    void destroy();

    /// Runs the routine up to its first wait, then once a frame as its waits allow. It ends when the object is hidden
    /// or the component destroyed. On a hidden object nothing starts.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines() { ++routineEpoch; }

    /// Delayed calls count game time and still fire while the object is hidden. Several of one operation can be
    /// pending. A call is cancelled in the form in which it was made: by member or by name.
    template <class Result, class T>
    void invoke(Result (T::*member)(), float delay) {
        schedule(keyOf(member), bind(member), delay, 0);
    }
    template <class Result, class T>
    void invokeRepeating(Result (T::*member)(), float delay, float interval) {
        schedule(keyOf(member), bind(member), delay, interval);
    }
    template <class Result, class T>
    void cancelInvoke(Result (T::*member)()) {
        cancelInvoke(std::string_view(keyOf(member)));
    }
    template <class Result, class T>
    bool isInvoking(Result (T::*member)()) const {
        return isInvoking(std::string_view(keyOf(member)));
    }
    void invoke(std::string_view operation, float delay);
    void cancelInvoke(std::string_view operation);
    bool isInvoking(std::string_view operation) const;
    void cancelAllInvokes();

    /// Delayed calls of any function. The second counts real time, so it also fires in a pause.
    RoutineHandle after(float gameSeconds, std::function<void()> work);
    RoutineHandle afterRealTime(float duration, std::function<void()> work);

    /// Wraps a callback for someone who may outlive this component: it does nothing once the component is gone.
    template <class Work>
    auto whileAlive(Work work) {
        return [self = Ref<Component>(this), work](auto&&... arguments) {
            if (self) {
                work(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

protected:
    /// Subscribes until this component is next disabled; call it in `onEnable`.
    template <class T, class Result, class... Arguments>
    void listen(Event<Arguments...>& event, Result (T::*member)(Arguments...)) {
        listen(event, [this, member](Arguments... arguments) { (static_cast<T*>(this)->*member)(arguments...); });
    }
    template <class... Arguments>
    void listen(Event<Arguments...>& event, typename Event<Arguments...>::Handler handler) {
        subscriptions.push_back(event.subscribe(*this, std::move(handler)));
    }

    virtual void onCreate() {}  ///< once, when the object is first active; its fields are set by then
    virtual void onEnable() {}
    virtual void start() {}  ///< once, before the first frame step, after the whole scene was created and enabled
    virtual void onDisable() {}
    virtual void onDestroy() {}  ///< only after `onCreate`; not when the whole world is torn down

    virtual void onBackground() {}
    virtual void onForeground() {}
    virtual void onQuit() {}

private:
    friend class Object;
    friend class Lifecycle;
    friend class Scheduler;

    /// The frame steps; they also run in a pause. A component that does not override one costs nothing a frame.
    virtual void update() { wantsUpdate = false; }
    virtual void lateUpdate() { wantsLateUpdate = false; }

    template <class Member>
    static std::string keyOf(Member member) {
        return {reinterpret_cast<const char*>(&member), sizeof member};
    }
    template <class Result, class T>
    std::function<void()> bind(Result (T::*member)()) {
        return [this, member] { (static_cast<T*>(this)->*member)(); };
    }
    void schedule(std::string key, std::function<void()> work, float delay, float interval);

    Object* owner = nullptr;
    const ComponentClass* kind = nullptr;
    std::vector<Subscription> subscriptions;
    unsigned routineEpoch = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
    bool inUpdateList = false;
    bool inLateUpdateList = false;
};

/// What the engine knows of a registered component class.
struct ComponentClass {
    std::string_view name;
    std::unique_ptr<Component> (*make)();
    const formats::Type& (*type)();
    void* (*record)(Component&);  ///< the address that `type`'s fields count from
    std::vector<Operation> operations;

    const Operation* findOperation(std::string_view operation) const;

    /// What a class is besides itself, learnt from its first instances: see `isA`.
    mutable std::vector<std::int8_t> knownKinds;

    /// Both throw for a class that was not registered.
    static const ComponentClass& named(std::string_view name);
    static const ComponentClass& of(const std::type_info& type);

    template <class T>
    static bool add(std::string_view name) {
        ComponentClass made{name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                            &formats::typeOf<T>, [](Component& self) -> void* { return &static_cast<T&>(self); }};
        Operations<T>(made.operations).template base<T>();
        return add(std::move(made), typeid(T));
    }

private:
    static bool add(ComponentClass made, const std::type_info& type);
};

namespace detail {
int nextKindSlot();

template <class T>
std::size_t kindSlot() {
    static const int slot = nextKindSlot();
    return static_cast<std::size_t>(slot);
}
}  // namespace detail

/// Whether the component is also a T. Walks over the whole scene ask this of every component, many times a frame, so
/// the answer is kept with the component's class: a `dynamic_cast` has to compare the names of types.
template <class T>
bool isA(const Component& component) {
    enum : std::int8_t { unknown, no, yes };
    std::vector<std::int8_t>& known = component.componentClass().knownKinds;
    const std::size_t slot = detail::kindSlot<T>();
    if (slot >= known.size()) {
        known.resize(slot + 1, unknown);
    }
    if (known[slot] == unknown) {
        known[slot] = dynamic_cast<const T*>(&component) != nullptr ? yes : no;
    }
    return known[slot] == yes;
}

/// Makes a component class known to scene data and to `Object::add` under its own name.
#define ENGINE_COMPONENT(Class)                                                                                        \
    [[maybe_unused]] static const bool registered##Class = engine::ComponentClass::add<Class>(#Class)

}  // namespace engine
