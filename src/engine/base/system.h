#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace engine {

/// Work that belongs to the frame rather than to one component. Get one with `shared<T>()`.
class System {
public:
    virtual ~System() = default;

    /// After the frame's input was read, before any component's frame step.
    virtual void beforeUpdate() {}

    /// After every component's frame steps and routines.
    virtual void afterUpdate() {}
};

namespace detail {
std::size_t nextSharedSlot();
void* sharedAt(std::size_t slot);
void storeShared(std::size_t slot, std::shared_ptr<void> value, System* system);
}  // namespace detail

/// The world's one `T`, made on first use and destroyed with the world. Use it in place of a static instance.
template <class T>
T& shared() {
    static const std::size_t slot = detail::nextSharedSlot();
    if (void* existing = detail::sharedAt(slot)) {
        return *static_cast<T*>(existing);
    }
    auto made = std::make_shared<T>();
    if constexpr (std::is_base_of_v<System, T>) {
        detail::storeShared(slot, made, made.get());
    } else {
        detail::storeShared(slot, made, nullptr);
    }
    return *made;
}

/// Puts static fields back to their first values whenever a world is destroyed. Define one beside them:
///
///     const engine::StaticReset reset([] { ckGameController::isExistingUser = false; });
///
/// Static `Ref`s, and static events with only components listening, empty themselves.
class StaticReset {
public:
    explicit StaticReset(void (*reset)());
    static void runAll();
};

}  // namespace engine
