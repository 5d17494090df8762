#pragma once

#include "kitchen/processors/timed_processor.h"

namespace zestora {

/// Dips cooked Coastal dishes in the red or the black sauce.
class ckDipping final : public TimedProcessor {
public:
    static inline engine::Ref<ckDipping> refScript;  ///< the last one made
    static std::string RawName() { return refScript ? refScript->rawItemname : ""; }

    /// The tap, made while it is not busy. A waiting dish first tries to join a combo.
    void SetItemtoChop(const Dishes& iTem);

private:
    void onCreate() override { refScript = this; }
    void MultipleProcessing() override;
    void MultipleChoppingDone() override { OnPrcessingFinish({}); }
};

}  // namespace zestora
