#pragma once

#include "kitchen/station_sound.h"

namespace engine {
class Animator;
}

namespace zestora {

class ckDustbin final : public engine::Component {
public:
    static void describe(formats::Fields<ckDustbin>& field);

    engine::Ref<engine::Animator> dustBinANim;

    /// Empties one hand, and ends the lesson on burnt food.
    void ThrowItem();

private:
    void start() override { sound.attach(object()); }

    StationSound sound;
};

}  // namespace zestora
