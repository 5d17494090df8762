#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/space/collider.h"

namespace zestora {

class PlayerController;

/// Fades the chef's drawing while she stands in front of a station that she is not working at and covers it, so that
/// the player always sees every station. It sits beside an `Opacity` on her drawing.
class PlayerSeeThrough final : public engine::Component {
public:
    /// How much of a station's tap area she may cover before she fades.
    static constexpr float coverage = 0.2f;
    /// Her opacity while she fades.
    static constexpr float faded = 0.5f;

    /// The tap areas of the stations that her drawing lies over, in front of them, away from the station that she is
    /// at, in the world.
    std::vector<engine::Box> coveredStations(PlayerController& chef);

private:
    void lateUpdate() override;

    /// The tap areas of her kitchen, gathered again when she is in another.
    const std::vector<engine::Ref<engine::Collider>>& stationsAround(engine::Object& chef);

    std::vector<engine::Ref<engine::Collider>> stations;
    engine::Ref<engine::Object> kitchen;
    bool isCovering = false;
    bool wasMoving = true;
};

}  // namespace zestora
