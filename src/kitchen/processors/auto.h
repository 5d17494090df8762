#pragma once

#include "kitchen/processors/timed_processor.h"

namespace engine {
class Skeleton;
}

namespace zestora {

/// Cooks plain rice or noodles, a pot at a time, and takes nothing from the hands.
class ckAuto final : public TimedProcessor {
public:
    static inline engine::Ref<ckAuto> refScript;  ///< the last one made
    static std::string RawName() { return refScript ? refScript->rawItemname : ""; }

    static void describe(formats::Fields<ckAuto>& field);

    engine::Ref<engine::Skeleton> animObject;

    /// Does nothing while it is busy or every pot is full.
    void StartProcess();

private:
    void onCreate() override { refScript = this; }
    void OnGameOver() override;
    void MultipleChoppingDone() override { AutoProcessingDone(); }
    /// Hands the cooked rice to its pots.
    void AutoProcessingDone();
};

}  // namespace zestora
