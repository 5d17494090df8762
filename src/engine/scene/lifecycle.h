#pragma once

#include "engine/scene/object.h"

namespace engine {

/// "UIHUD on UIRoot/Hud", for messages.
std::string describePlace(const Component& component);

/// Runs one of a component's callbacks under the failure guard.
template <class Work>
void runStep(Component& component, std::string_view step, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        reportFailure(std::string(step) + " of " + describePlace(component), error.what());
    }
}

/// Takes components through creation, enabling, start, their frame steps, disabling and destruction.
/// Every callback may change the tree, so each walk here works on a list of references made beforehand.
class Lifecycle {
public:
    /// Brings a subtree's components in line with its active flags.
    void refresh(Object& object);
    void reconcile(Component& component);

    void runStarts();
    void runUpdates();
    void runLateUpdates();

    enum class Notice { Background, Foreground, Quit };
    static void notify(Object& root, Notice notice);

    void destroyLater(Entity& entity) { doomed.emplace_back(entity); }
    void destroyNow(Object& object);

    /// Destroys what was doomed, and frees the memory of all that died in this frame.
    void collect();

private:
    using Components = std::vector<Ref<Component>>;

    static void spreadActivity(Object& object, Components& changed);
    static void expireAll(Object& object);
    static void runFrameStep(Components& list, void (Component::*step)(), bool Component::*wanted,
                             bool Component::*listed);
    static void finish(Component& component);
    void enlist(Component& component);
    void destroyNow(Component& component);
    static void rescueSpared(Object& object);

    Components starting;
    Components updating;
    Components lateUpdating;
    std::vector<Ref<Entity>> doomed;
    std::vector<std::unique_ptr<Entity>> graveyard;
};

}  // namespace engine
