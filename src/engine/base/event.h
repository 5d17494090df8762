#pragma once

#include "engine/base/failure.h"
#include "engine/base/ref.h"

#include <functional>
#include <vector>

namespace engine {

/// One listener's place in an event's list. It ends when cancelled or when its owner is destroyed.
class Subscription {
public:
    void cancel() {
        if (state) {
            state->cancelled = true;
        }
    }

private:
    template <class...>
    friend class Event;

    struct State {
        Ref<Entity> owner;
        bool hasOwner = false;
        bool cancelled = false;

        bool ownerIsGone() const { return hasOwner && !owner; }
    };
    std::shared_ptr<State> state;
};

/// A notification. Listeners are called in the order of subscription, each under the failure guard.
/// A raise walks the list as it was when the raise began, and skips listeners destroyed since.
/// Components usually subscribe with `Component::listen`.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    /// Lasts until `owner` is destroyed, whether or not it is enabled.
    Subscription subscribe(Entity& owner, Handler handler) { return add(&owner, std::move(handler)); }

    /// For listeners outside the scene, which must cancel the subscription themselves.
    Subscription subscribe(Handler handler) { return add(nullptr, std::move(handler)); }

    void clear() { listeners.clear(); }

    bool hasListeners() {
        prune();
        return !listeners.empty();
    }

    void raise(Arguments... arguments) {
        raiseAfter([] {}, arguments...);
    }

    /// Runs `first` as if it were the first listener: those whom it unsubscribes still hear this raise.
    template <class Work>
    void raiseAfter(Work first, Arguments... arguments) {
        prune();
        const auto snapshot = listeners;
        first();
        for (const auto& listener : snapshot) {
            if (!listener->ownerIsGone()) {
                guarded("an event handler", [&] { listener->handler(arguments...); });
            }
        }
    }

private:
    struct Listener : Subscription::State {
        Handler handler;
    };

    Subscription add(Entity* owner, Handler handler) {
        prune();
        listeners.push_back(std::make_shared<Listener>(Listener{{owner, owner != nullptr}, std::move(handler)}));
        Subscription subscription;
        subscription.state = listeners.back();
        return subscription;
    }

    void prune() {
        std::erase_if(listeners, [](const auto& listener) { return listener->cancelled || listener->ownerIsGone(); });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace engine
