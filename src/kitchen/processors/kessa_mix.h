#pragma once

#include "kitchen/processors/timed_processor.h"

namespace zestora {

/// The spice mixer.
class ckKessaMix final : public TimedProcessor {
public:
    static inline engine::Ref<ckKessaMix> kessa;
    static std::string RawName() { return kessa ? kessa->rawItemname : ""; }

    /// The tap, made while it is not busy.
    void SetItemtoChop(const Dishes& iTem) { exchange(iTem); }
    void SetItemtoChop(ckFoodItem& iTem) { exchange({iTem}); }

    void switchOn(bool enable) override { setEnabled(enable); }

private:
    void onCreate() override { kessa = this; }
    void MultipleProcessing() override;
    void MultipleChoppingDone() override { OnPrcessingFinish(FoodLook::KESSA); }
};

}  // namespace zestora
