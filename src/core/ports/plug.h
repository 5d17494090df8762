#pragma once

#include "engine/base/ref.h"
#include "engine/base/system.h"

/// Gameplay reaches the shell only through ports. A port's methods do nothing by default, so a kitchen runs with no
/// screen; the shell overrides them and plugs its object in, usually in `onCreate`:
///
///     class UIHUD final : public engine::Component, public ports::HudPort {
///         void onCreate() override { ports::plug<ports::HudPort>(*this); }
namespace zestora::ports {

namespace detail {
template <class Port>
struct Socket {
    engine::Ref<engine::Entity> owner;
    Port* plugged = nullptr;
    Port unplugged;
};
}  // namespace detail

/// Makes `port` answer for as long as `owner` lives, which it must outlast.
template <class Port>
void plug(engine::Entity& owner, Port& port) {
    auto& socket = engine::shared<detail::Socket<Port>>();
    socket.owner = owner;
    socket.plugged = &port;
}

/// For a component that is itself the port.
template <class Port, class Component>
void plug(Component& component) {
    plug<Port>(component, component);
}

template <class Port>
bool isPlugged() {
    return static_cast<bool>(engine::shared<detail::Socket<Port>>().owner);
}

template <class Port>
Port& get() {
    auto& socket = engine::shared<detail::Socket<Port>>();
    return socket.owner ? *socket.plugged : socket.unplugged;
}

}  // namespace zestora::ports
