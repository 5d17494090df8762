/*
 * Connects components to the world's services and keeps the register of component classes. The
 * methods of `Component` pass their work to the current world's lifecycle or scheduler, with the
 * component as owner. `ComponentClass::add` enters each class once by name and once by C++ type,
 * and `named` and `of` look it up again. A failed lookup throws, so callers get a valid reference
 * or none.
 */
#include "engine/scene/component.h"

#include "engine/scene/world_state.h"

#include <algorithm>
#include <map>
#include <typeindex>

namespace engine {

namespace {

/// Filled before `main` and never changed after.
struct Registry {
    std::map<std::string_view, ComponentClass, std::less<>> byName;
    // Points into `byName`, whose entries keep their address when others are added.
    std::map<std::type_index, const ComponentClass*> byType;
};

Registry& registry() {
    // A local static is built on first call, so classes can register during start-up from any
    // source file, in whatever order those are initialised.
    static Registry classes;
    return classes;
}

}  // namespace

void Component::setEnabled(bool on) {
    enabled = on;
    // Before creation only the flag is set; there is no lifecycle state to bring in line yet.
    if (created) {
        currentWorld().lifecycle.reconcile(*this);
    }
}

void Component::destroy() {
    currentWorld().lifecycle.destroyLater(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    return currentWorld().scheduler.start(*this, std::move(routine));
}

void Component::schedule(std::string key, std::function<void()> work, float delay, float interval) {
    currentWorld().scheduler.schedule({this, std::move(key), std::move(work), interval}, delay);
}

void Component::invoke(std::string_view operation, float delay) {
    // Looked up now and not when the delay is over, so a wrong name throws at the caller. The work
    // keeps the pointer, so the class's operations must not change while it is pending.
    const Operation* found = kind->findOperation(operation);
    if (found == nullptr) {
        throw Error(fmt::format("{} has no operation \"{}\"", kind->name, operation));
    }
    const auto work = [this, found] { found->run(*this, {}); };
    // The operation's name serves as the key by which `cancelInvoke` and `isInvoking` find the
    // work again.
    schedule(std::string(operation), work, delay, 0);
}

void Component::cancelInvoke(std::string_view operation) {
    currentWorld().scheduler.cancel(*this, operation);
}

bool Component::isInvoking(std::string_view operation) const {
    return currentWorld().scheduler.isPending(*this, operation);
}

void Component::cancelAllInvokes() {
    currentWorld().scheduler.cancel(*this, {});
}

RoutineHandle Component::after(float gameSeconds, std::function<void()> work) {
    // Has no key, so it is controlled through the handle returned and not by an operation's name.
    return currentWorld().scheduler.schedule({.owner = this, .work = std::move(work)}, gameSeconds);
}

RoutineHandle Component::afterRealTime(float duration, std::function<void()> work) {
    return currentWorld().scheduler.schedule({.owner = this, .work = std::move(work), .clock = Scheduler::Clock::Real},
                                             duration);
}

const Operation* ComponentClass::findOperation(std::string_view operation) const {
    // Searches from the back, so of two operations with the same name, the one added later wins.
    const auto latest = std::find_if(operations.rbegin(), operations.rend(),
                                     [operation](const Operation& entry) { return entry.name == operation; });
    return latest != operations.rend() ? &*latest : nullptr;
}

const ComponentClass& ComponentClass::named(std::string_view name) {
    const auto found = registry().byName.find(name);
    if (found == registry().byName.end()) {
        throw Error(fmt::format("unknown component \"{}\"", name));
    }
    return found->second;
}

const ComponentClass& ComponentClass::of(const std::type_info& type) {
    // Matches the exact type: a class derived from a registered one needs an entry of its own.
    const auto found = registry().byType.find(type);
    if (found == registry().byType.end()) {
        throw Error(fmt::format("{} lacks its ENGINE_COMPONENT line", typeName(type)));
    }
    return *found->second;
}

int detail::nextKindSlot() {
    static int count = 0;
    return count++;
}

bool ComponentClass::add(ComponentClass made, const std::type_info& type) {
    const std::string_view name = made.name;
    // `emplace` leaves an existing entry as it was, so a duplicate name throws before `byType` is
    // touched.
    const auto [entry, isNew] = registry().byName.emplace(name, std::move(made));
    if (!isNew) {
        throw Error(fmt::format("two components are named {}", name));
    }
    registry().byType[type] = &entry->second;
    return true;
}

}  // namespace engine
