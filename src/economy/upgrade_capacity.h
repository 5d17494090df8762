#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace zestora {

/// The animated picture on an upgrade card. An appliance's also shows its slots, with a cover on each one not yet
/// owned.
class Market_UpgradeCapacity final : public engine::Component {
public:
    static void describe(formats::Fields<Market_UpgradeCapacity>& field);

    int objID = 0;
    int type = 0;  ///< an `UpgradeCardType`
    engine::Ref<engine::Image> cardImage;

    int Capacity() const { return capacity; }
    void SetCapacity(int slots);

    /// These three play only on an appliance with covers.
    void UpgradeAnimation() const;
    void UpgradeCapacityAnimation();
    void IncreaseCapacity() const;

    /// Turns the picture over to show another.
    void FlipImage(const engine::Sprite& next);

private:
    engine::Ref<engine::Object> nextCover() const;

    std::vector<engine::Ref<engine::Object>> capacityCovers;
    bool isLassiStation = false;  ///< its covers are the glasses: shown for the slots that are owned
    int capacity = 0;
};

}  // namespace zestora
