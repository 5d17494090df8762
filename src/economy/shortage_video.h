#pragma once

#include "engine/scene/object.h"
#include "online/point_name.h"

namespace zestora {

/// A shortage popup's video, whose reward flies from the tapped button to the currency bar.
struct ShortageVideo {
    PointName placement = PointName::NONE;
    std::string effectName;
    engine::Ref<engine::Object> landing;
    std::function<bool()> claim;   ///< when it has been watched: counts it, or answers that it pays nothing
    std::function<void()> credit;  ///< when the flight has ended

    /// Offline, only tells the player so.
    void show(engine::Component& popup) const;
};

}  // namespace zestora
