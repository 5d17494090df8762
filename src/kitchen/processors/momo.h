#pragma once

#include "kitchen/processors/timed_processor.h"

namespace engine {
class Skeleton;
}

namespace zestora {

/// Steams momos, which then wait in it for as long as it takes.
class ckMomo final : public TimedProcessor {
public:
    static inline engine::Ref<ckMomo> refScript;  ///< the last one made
    static std::string RawName() { return refScript ? refScript->rawItemname : ""; }

    static void describe(formats::Fields<ckMomo>& field);

    engine::Ref<engine::Skeleton> animObject;

    /// The tap, made while it is not busy.
    void SetItemtoChop(const Dishes& iTem) { exchange(iTem); }

private:
    void onCreate() override { refScript = this; }
    void start() override;
    void update() override;
    void OnGameOver() override;
    void MultipleProcessing() override;
    void MultipleChoppingDone() override;
};

}  // namespace zestora
