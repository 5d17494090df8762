/*
 * Sets where a single dish and a batch lie in the pan.
 */
#include "kitchen/stations/kadhai.h"

namespace zestora {

ENGINE_COMPONENT(ckKadhai);

ckKadhai::ckKadhai() {
    layout = {.single = {0, 0, -3.2f}, .singleScale = 0.8f, .batch = {0, 0, -2.5f}};
}

}  // namespace zestora
