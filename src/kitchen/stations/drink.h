#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

namespace zestora {

struct UIDrinkData;

/// A glass, a bowl of soup or the power-up table's premium item.
class ckDrink final : public engine::Component {
public:
    static constexpr int plainDrink = 0;
    static constexpr int prawnSoup = 0;
    static constexpr int crabSoup = 1;

    static void describe(formats::Fields<ckDrink>& field);

    int pid = 0;
    std::string name;
    int coins = 0;
    bool isSpecialDrink = false;
    engine::Ref<engine::SpriteRenderer> iconSpace;
    engine::Vec3 position{0};  ///< where it stood when it started

    void SetDrinkData(int id);
    void SetDrinkData(const UIDrinkData& drinkData);

private:
    void start() override;
};

}  // namespace zestora
