#pragma once

#include <string_view>

namespace zestora {

/// A name as analytics sends it. The family keeps an event from being passed for a parameter.
template <class Family>
struct WireName {
    std::string_view Value;

    constexpr operator std::string_view() const { return Value; }
};

/// Declares a member of a family that is sent under its own name.
#define WIRE_NAME(name)                                                                                                \
    static constexpr Name name {                                                                                       \
#name                                                                                                          \
    }

}  // namespace zestora
