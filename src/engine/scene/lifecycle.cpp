/*
 * Moves components between created, running, started and destroyed, and calls their callbacks on
 * the way. A change of activity goes through `refresh`, which settles the flags of a whole subtree
 * first and then hands the affected components to `reconcile`. One that begins to run waits in
 * `starting` until `runStarts` passes it on to the update lists. Dying entities get their last
 * callbacks and move to `graveyard`, which keeps their memory until the end of `collect`. State
 * flags are set before the callback they belong to, since a callback may lead back into the same
 * functions.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

namespace engine {

std::string describePlace(const Component& component) {
    return std::string(component.componentClass().name) + " on " + component.object().path();
}

// An unchanged flag ends the descent, because nothing below can change either. An object without a
// parent keeps its own flag, and its children are still checked.
void Lifecycle::spreadActivity(Object& object, Components& changed) {
    if (const Object* parent = object.parentObject) {
        const bool active = object.activeSelf && parent->activeInHierarchy;
        if (active == object.activeInHierarchy) {
            return;
        }
        object.activeInHierarchy = active;
    }
    for (const auto& component : object.componentList) {
        if (!object.activeInHierarchy) {
            component->stopAllRoutines();
        }
        changed.emplace_back(*component);
    }
    for (const auto& child : object.childList) {
        spreadActivity(*child, changed);
    }
}

void Lifecycle::refresh(Object& object) {
    Components changed;
    spreadActivity(object, changed);
    // Tested again because an earlier callback may have destroyed a later component. If one
    // switched the subtree back, the nested call has already reconciled it; `running` then agrees
    // here and no step is repeated.
    for (const Ref<Component>& component : changed) {
        if (component) {
            reconcile(*component);
        }
    }
}

void Lifecycle::reconcile(Component& component) {
    // Creation needs an active object but not an enabled component: a disabled one gets `onCreate`
    // now and `onEnable` only once it is enabled.
    if (!component.created && component.isAlive() && component.owner->activeInHierarchy) {
        component.created = true;
        runStep(component, "the creation", [&] { component.onCreate(); });
    }
    // Worked out after `onCreate`, which may have disabled the component or hidden its object.
    const bool shouldRun = component.isAlive() && component.enabled && component.owner->activeInHierarchy;
    if (shouldRun == component.running) {
        return;
    }
    component.running = shouldRun;
    if (shouldRun) {
        enlist(component);
        runStep(component, "the enabling", [&] { component.onEnable(); });
    } else {
        for (Subscription& subscription : std::exchange(component.subscriptions, {})) {
            subscription.cancel();
        }
        runStep(component, "the disabling", [&] { component.onDisable(); });
    }
}

void Lifecycle::enlist(Component& component) {
    // A component switched off and on before its start enters `starting` twice; `runStarts` skips
    // the second entry by its `started` flag. The update lists avoid doubles by their own flags.
    if (!component.started) {
        starting.emplace_back(component);
        return;
    }
    if (component.wantsUpdate && !std::exchange(component.inUpdateList, true)) {
        updating.emplace_back(component);
    }
    if (component.wantsLateUpdate && !std::exchange(component.inLateUpdateList, true)) {
        lateUpdating.emplace_back(component);
    }
}

void Lifecycle::runStarts() {
    // A start may create or enable further components, so batches are taken until none is left.
    while (!starting.empty()) {
        for (const Ref<Component>& waiting : std::exchange(starting, {})) {
            Component* component = waiting.get();
            if (component != nullptr && component->running && !component->started) {
                // Set before `enlist`, which would otherwise put the component back into
                // `starting` instead of the update lists.
                component->started = true;
                enlist(*component);
                runStep(*component, "the start", [&] { component->start(); });
            }
        }
    }
}

void Lifecycle::runFrameStep(Components& list, void (Component::*step)(), bool Component::*wanted,
                             bool Component::*listed) {
    bool hasStale = false;
    // The count is fixed beforehand, so components enlisted during the pass first step in the next
    // one, and access by index survives a reallocation. The default step clears its wanted flag
    // when called: such a component is stepped once and dropped in the following pass.
    for (std::size_t index = 0, count = list.size(); index < count; ++index) {
        Component* component = list[index].get();
        if (component != nullptr && component->running && component->*wanted) {
            runStep(*component, "the frame step", [&] { (component->*step)(); });
        } else {
            hasStale = true;
        }
    }
    if (hasStale) {
        // Checked afresh, for a component skipped above may have been enabled again by a later
        // one. `enlist` did not add it a second time, as its listed flag was still set, so this
        // entry has to stay.
        std::erase_if(list, [&](const Ref<Component>& entry) {
            Component* component = entry.get();
            return component == nullptr || !(component->*listed = component->running && component->*wanted);
        });
    }
}

void Lifecycle::runUpdates() {
    runFrameStep(updating, &Component::update, &Component::wantsUpdate, &Component::inUpdateList);
}

void Lifecycle::runLateUpdates() {
    runFrameStep(lateUpdating, &Component::lateUpdate, &Component::wantsLateUpdate, &Component::inLateUpdateList);
}

void Lifecycle::notify(Object& root, Notice notice) {
    const auto callback = notice == Notice::Background   ? &Component::onBackground
                          : notice == Notice::Foreground ? &Component::onForeground
                                                         : &Component::onQuit;
    // Disabled components are told too, while switched-off branches below the root are skipped.
    for (const Ref<Component>& listener : root.findAllInChildren<Component>()) {
        if (Component* component = listener.get()) {
            runStep(*component, "an application notice", [&] { (component->*callback)(); });
        }
    }
}

void Lifecycle::finish(Component& component) {
    if (std::exchange(component.created, false)) {
        runStep(component, "the destruction", [&] { component.onDestroy(); });
    }
}

void Lifecycle::expireAll(Object& object) {
    object.expire();
    object.activeInHierarchy = false;
    for (const auto& component : object.componentList) {
        component->expire();
    }
    for (const auto& child : object.childList) {
        expireAll(*child);
    }
}

void Lifecycle::destroyNow(Object& object) {
    if (!object.isAlive()) {
        return;
    }
    object.setActive(false);
    for (const Ref<Component>& component : object.findAllInChildren<Component>(Hidden::Include)) {
        if (component) {
            finish(*component);
        }
    }
    // A callback may itself have destroyed this object, which then already lies in the graveyard.
    if (object.isAlive()) {
        expireAll(object);
        graveyard.push_back(object.detach());
    }
}

void Lifecycle::destroyNow(Component& component) {
    component.setEnabled(false);
    finish(component);
    if (!component.isAlive()) {
        return;
    }
    component.expire();
    auto& siblings = component.owner->componentList;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    graveyard.push_back(std::move(*place));
    siblings.erase(place);
}

void Lifecycle::rescueSpared(Object& object) {
    // `setParent` changes the child list, hence the walk over the copy that `children` makes.
    for (const Ref<Object>& child : object.children()) {
        if (child && child->spared) {
            child->setParent(object.parent());
        }
    }
}

void Lifecycle::collect() {
    // Callbacks may doom further entities, which go in the next round of the same collection.
    // Memory is freed after the last round.
    while (!doomed.empty()) {
        for (const Ref<Entity>& entity : std::exchange(doomed, {})) {
            if (Object* object = entity.as<Object>().get()) {
                rescueSpared(*object);
                destroyNow(*object);
            } else if (Component* component = entity.as<Component>().get()) {
                destroyNow(*component);
            }
        }
    }
    graveyard.clear();
}

}  // namespace engine
