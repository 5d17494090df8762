/*
 * Logs each test before adding it to the result, so one failure does not cut the log short.
 */
#include "ui/menus/offers/gate.h"

#include "engine/base/log.h"

namespace zestora {

bool passesGate(std::string_view offer, std::initializer_list<GateTest> tests) {
    bool allHold = true;
    for (const GateTest& test : tests) {
        engine::log("{}: {} = {}", offer, test.name, test.holds);
        allHold = allHold && test.holds;
    }
    return allHold;
}

}  // namespace zestora
