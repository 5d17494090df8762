#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace zestora {

struct Level;

/// What a level asks of the player. The pre-level screen shows it when no power-up is on offer.
class LevelObjectiveView final : public engine::Component {
public:
    static void describe(formats::Fields<LevelObjectiveView>& field);

    void fill(const Level& level);

private:
    std::vector<engine::Ref<engine::Text>> starGoals;
    engine::Ref<engine::Text> customers;
    engine::Ref<engine::Text> time;
};

}  // namespace zestora
