#pragma once

#include "formats/type.h"

#include <memory>
#include <typeinfo>

namespace engine {

/// Something that a `Ref` can point at: an object or a component.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { *anchor = nullptr; }

    /// False once destroyed. The memory lasts to the end of the frame, so code that destroys itself can still return.
    bool isAlive() const { return *anchor != nullptr; }

protected:
    Entity() : anchor(std::make_shared<Entity*>(this)) {}

private:
    friend class RefBase;
    friend class Lifecycle;
    void expire() { *anchor = nullptr; }
    std::shared_ptr<Entity*> anchor;
};

/// The part of a `Ref` that does not depend on its target's type.
class RefBase {
public:
    explicit operator bool() const { return entity() != nullptr; }
    Entity* entity() const { return anchor ? *anchor : nullptr; }

    friend bool operator==(const RefBase& a, const RefBase& b) { return a.entity() == b.entity(); }
    friend bool operator==(const RefBase& a, const Entity* b) { return a.entity() == b; }

    /// Points at the copy of its target, when that was copied along with the holder.
    void relink(formats::Resolver& resolver);

protected:
    void point(const Entity* target) { anchor = target != nullptr ? target->anchor : nullptr; }
    void resolve(std::string_view path, formats::Resolver* resolver, const std::type_info& kind, bool (*fits)(Entity&));
    [[noreturn]] static void throwEmpty(const std::type_info& kind);

private:
    std::shared_ptr<Entity*> anchor;
};

/// A reference to an object or a component that reads as empty once its target is gone. Using an empty one throws.
/// `T` need only be declared where a `Ref<T>` is held, copied, compared or tested.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { point(target); }
    Ref(T& target) { point(&target); }

    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_base_of_v<T, Derived>) Ref(const Ref<Derived>& other)
        : RefBase(other) {}

    T* get() const { return static_cast<T*>(entity()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (target == nullptr) {
            throwEmpty(typeid(T));
        }
        return *target;
    }

    /// The same target as a subclass; empty when it is not one.
    template <class Derived>
    Ref<Derived> as() const {
        return dynamic_cast<Derived*>(entity());
    }

    /// In scene data a reference is the path of an object; see docs/engine.md.
    void readName(std::string_view path, formats::Resolver* resolver) {
        resolve(path, resolver, typeid(T), [](Entity& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; });
    }
};

}  // namespace engine
