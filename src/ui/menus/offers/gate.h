#pragma once

#include <initializer_list>
#include <string_view>

namespace zestora {

/// One of the conditions on which an offer is made.
struct GateTest {
    std::string_view name;
    bool holds = false;
};

/// True when every test holds. Each is logged, so that whoever tunes an offer can see why it does not come.
bool passesGate(std::string_view offer, std::initializer_list<GateTest> tests);

}  // namespace zestora
