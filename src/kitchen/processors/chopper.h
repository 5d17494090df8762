#pragma once

#include "kitchen/processors/timed_processor.h"

namespace zestora {

/// Chops a raw batch into a pot.
class ckChopper final : public TimedProcessor {
public:
    /// The Northern ingredient that leaves the board as its whole family, so that the orders decide later.
    static constexpr int familyRawId = 9;

    static inline engine::Ref<ckChopper> chopper;
    static std::string RawName() { return chopper ? chopper->rawItemname : ""; }

    /// The tap, made while it is not busy.
    void SetItemtoChop(const Dishes& iTem);

private:
    void onCreate() override { chopper = this; }
    engine::Sprite pictureWhenDone(const ckItem& dish) const override { return dish.getChoppedTexture(); }
    void handOver(engine::Object& hand) override;
    void MultipleProcessing() override { MultipleChopping(); }
    void MultipleChopping();
    void MultipleChoppingDone() override { OnChoppingFinish(); }
    void OnChoppingFinish() { OnPrcessingFinish(FoodLook::CHOPPED); }
};

}  // namespace zestora
