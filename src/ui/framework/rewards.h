#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace zestora {

/// One row of rewards on the result screen.
struct UIRewards {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> icon;
    engine::Ref<engine::Text> txquantity;
    float time = 0;

    static void describe(formats::Fields<UIRewards>& field);

    void Activate() const;
};

}  // namespace zestora
