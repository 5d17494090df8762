/*
 * Keeps the scene tree: a node owns its children and components, and `parentObject` points back
 * up. Moves go through `detach` and `adopt`, which only relink; `setParent` and `setActive` then
 * let the lifecycle's `refresh` bring activity in line, and `add` uses `reconcile` for its single
 * component. `destroy` marks and queues, leaving the tree as it is until the lifecycle collects.
 */
#include "engine/scene/object.h"

#include "engine/scene/scene.h"
#include "engine/scene/world_state.h"

#include <algorithm>

namespace engine {

// The scene's root is left out, since `parent` is empty for the objects directly below it.
std::string Object::path() const {
    return parent() ? parentObject->path() + "/" + name : name;
}

void Object::setActive(bool on) {
    // A dead object only stores the flag, and repeating the present value runs no callbacks.
    if (std::exchange(activeSelf, on) != on && isAlive()) {
        currentWorld().lifecycle.refresh(*this);
    }
}

Ref<Object> Object::parent() const {
    return parentObject != nullptr && parentObject->parentObject != nullptr ? parentObject : nullptr;
}

void Object::setParent(Ref<Object> newParent, Keep keep) {
    Object& destination = newParent ? *newParent : sceneRoot();
    if (!isAlive()) {
        return;
    }
    if (destination.isWithin(*this)) {
        throw Error(path() + " cannot become its own descendant");
    }
    // Both are read before `detach`, as they are computed through the old parents.
    const Vec3 place = position();
    const Vec3 scale = worldScale();
    destination.adopt(detach());
    if (keep == Keep::World) {
        setPosition(place);
        const Vec3 inherited = destination.worldScale();
        for (int axis = 0; axis < Vec3::length(); ++axis) {
            // A world scale of 2 under a parent scaled by 4 gives 0.5. Where the parent's scale is
            // 0 the local one stays. `localRotation` is kept in either mode.
            localScale[axis] = inherited[axis] != 0 ? scale[axis] / inherited[axis] : localScale[axis];
        }
    }
    // Comes last, so that callbacks see the new place.
    currentWorld().lifecycle.refresh(*this);
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parentObject != nullptr && parentObject->isWithin(ancestor));
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> all;
    all.reserve(childList.size());
    for (const auto& each : childList) {
        all.emplace_back(*each);
    }
    return all;
}

int Object::siblingIndex() const {
    if (parentObject == nullptr) {
        return 0;
    }
    const auto& siblings = parentObject->childList;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::setSiblingIndex(int index) {
    if (parentObject == nullptr) {
        return;
    }
    auto& siblings = parentObject->childList;
    const auto from = siblings.begin() + siblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, parentObject->childCount() - 1);
    // The others keep their order: in A B C D, moving B to 3 gives A C D B, and moving D to 1
    // gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Ref<Object> Object::findChild(std::string_view childPath) const {
    const std::size_t slash = childPath.find('/');
    const std::string_view childName = childPath.substr(0, slash);
    // Only the first child of a name is followed: if the rest of the path is missing there, a
    // later sibling of the same name is not tried.
    for (const auto& each : childList) {
        if (each->name == childName) {
            return slash == std::string_view::npos ? Ref<Object>(*each) : each->findChild(childPath.substr(slash + 1));
        }
    }
    return {};
}

Object& Object::addChild(std::string childName) {
    Object& made = adopt(std::make_unique<Object>(std::move(childName)));
    // The new object is switched on and has no components yet, so copying the flag does the work
    // of a `refresh`.
    made.activeInHierarchy = activeInHierarchy;
    return made;
}

Object& Object::adopt(std::unique_ptr<Object> newChild) {
    newChild->parentObject = this;
    // True when this object already awaits destruction; `rescueSpared` looks for it. Each later
    // move sets it anew.
    newChild->spared = doomed;
    return *childList.emplace_back(std::move(newChild));
}

std::unique_ptr<Object> Object::detach() {
    auto& siblings = parentObject->childList;
    // Needs a parent. The index is looked up first, because `siblingIndex` relies on the link and
    // the list entry that are cleared below.
    const auto place = siblings.begin() + siblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    parentObject = nullptr;
    return self;
}

Component& Object::attach(const ComponentClass& kind) {
    Component& made = *componentList.emplace_back(kind.make());
    // Set only after construction, so a component's constructor cannot use `object()`.
    made.owner = this;
    made.kind = &kind;
    return made;
}

Component& Object::add(const ComponentClass& kind) {
    Component& made = attach(kind);
    currentWorld().lifecycle.reconcile(made);
    return made;
}

// Walks the live lists, so a visitor must not add or remove anything; `findAllInChildren` only
// collects references.
void Object::visit(Hidden hidden, const std::function<void(Component&)>& visitor) const {
    for (const auto& component : componentList) {
        visitor(*component);
    }
    for (const auto& each : childList) {
        if (each->activeSelf || hidden == Hidden::Include) {
            each->visit(hidden, visitor);
        }
    }
}

void Object::throwMissing(const std::type_info& kind) const {
    throw Error(path() + " has no " + typeName(kind));
}

void Object::sendMessage(std::string_view operation, const std::string& argument) {
    // Components added by an operation are not called in this round, and the loop ends once the
    // object is dead. A failure is caught for each component, so the later ones still run.
    for (std::size_t index = 0, count = componentList.size(); index < count && isAlive(); ++index) {
        Component& component = *componentList[index];
        if (const Operation* found = component.componentClass().findOperation(operation)) {
            runStep(component, found->name, [&] { found->run(component, argument); });
        }
    }
}

const Operation* Object::findOperation(std::string_view operation) const {
    for (const auto& component : componentList) {
        if (const Operation* found = component->componentClass().findOperation(operation)) {
            return found;
        }
    }
    return nullptr;
}

void Object::destroy() {
    if (!std::exchange(doomed, true)) {
        currentWorld().lifecycle.destroyLater(*this);
    }
}

void Object::destroyNow() {
    currentWorld().lifecycle.destroyNow(*this);
}

void Object::destroyChildren() {
    // Destruction is only queued here, so the list does not change under the loop.
    for (const auto& each : childList) {
        each->destroy();
    }
}

}  // namespace engine
