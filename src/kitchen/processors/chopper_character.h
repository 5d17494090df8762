#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace zestora {

/// A kitchen hand who chops and mixes for set times. Its animator has a clip named for each state.
class ckChopperCharacter final : public engine::Component {
public:
    enum class ChopperState { NONE, CHOPPING, MIXING, CHOPPING_MIXING };

    static void describe(formats::Fields<ckChopperCharacter>& field);

    static inline engine::Ref<ckChopperCharacter> chopper;
    static inline engine::Event<> onChoppingDone;
    static inline engine::Event<> onKessaMixingDone;
    static engine::Ref<ckChopperCharacter> getChopper() { return chopper; }

    engine::Ref<engine::Animator> chopperAnimator;
    float choppingTime = 4;
    float mixingTime = 2;

    void StartAction(ChopperState state);
    void StopChopping();
    void StopMixing();
    void SetTime(float chTime, float miTime);
    bool choppingFinished() const { return choppingDone; }

private:
    void onCreate() override { chopper = this; }

    bool choppingDone = false;
};

FORMATS_ENUM(ckChopperCharacter::ChopperState, NONE, CHOPPING, MIXING, CHOPPING_MIXING);

}  // namespace zestora
