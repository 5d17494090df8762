/*
 * Sets where dishes lie; batch taps go through exchangeBatch.
 */
#include "kitchen/stations/tawa.h"

namespace zestora {

ENGINE_COMPONENT(ckTawa);

ckTawa::ckTawa() {
    layout = {.single = {0, -0.12f, -0.7f}, .inHand = {0, 0.16f, -0.7f}, .keepsScale = true};
}

}  // namespace zestora
