/*
 * Numbers the slots of shared values and keeps the functions that reset static fields.
 */
#include "engine/base/system.h"

#include <vector>

namespace engine {

namespace {

std::vector<void (*)()>& resets() {
    // Being local, the list exists before the first registration, whatever order static objects
    // are initialised in.
    static std::vector<void (*)()> all;
    return all;
}

}  // namespace

std::size_t detail::nextSharedSlot() {
    static std::size_t next = 0;
    return next++;
}

StaticReset::StaticReset(void (*reset)()) {
    resets().push_back(reset);
}

void StaticReset::runAll() {
    for (const auto reset : resets()) {
        reset();
    }
}

}  // namespace engine
