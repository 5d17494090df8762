/*
 * Supplies the mixer's effect; `TimedProcessor` does the timed work.
 */
#include "kitchen/processors/kessa_mix.h"

namespace zestora {

ENGINE_COMPONENT(ckKessaMix);

void ckKessaMix::MultipleProcessing() {
    beginWork("Kessa_Mix", {0, 0.6f, -0.4f});
}

}  // namespace zestora
