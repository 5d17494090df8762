#pragma once

#include "kitchen/dishes.h"

namespace zestora {

/// A pot beside a processor, in which a finished batch waits for the chef. It starts locked.
class ckContainerBase : public engine::Component {
public:
    engine::Ref<ckFoodItem> getItem() const { return firstDishIn(object()); }
    std::string RawItemPlacedName() const;

    /// Moves every dish into a hand plate, if there is one.
    void TranformItem(const engine::Ref<engine::Object>& obj);
    void DestroyStationObjects() { destroyDishesIn(object()); }
    void DestroyItem();
    virtual void ResetItem() {}

    void SetInitValues(bool enable);
    bool isUsable() const { return usable; }

private:
    void onEnable() override;
    void start() override;
    void OnGameOver();

    bool usable = false;
};

class ckChoppedContainer final : public ckContainerBase {};
class ckKessaContainer final : public ckContainerBase {};

class ckDippingContainer final : public ckContainerBase {
public:
    /// Makes an ordered combo of the pot's dish and a cooked one in hand, or changes nothing.
    bool CheckItemForCombo();
};

}  // namespace zestora
