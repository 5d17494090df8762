#pragma once

#include "kitchen/processors/timed_processor.h"

namespace zestora {

/// Dips cooked Coastal dishes in the red or the black sauce.
class ckDipping final : public TimedProcessor {
public:
    /// The tap, made while it is not busy. A waiting dish first tries to join a combo.
    void SetItemtoChop(const Dishes& iTem);

private:
    void beginBatch() override;
    void onWorkDone() override { finishIntoPot({}); }
};

}  // namespace zestora
