#pragma once

#include "engine/scene/component.h"
#include "online/point_name.h"

namespace zestora {

/// What to do about a rewarded video. At most one of these runs; any may be empty.
struct VideoOutcome {
    std::function<void()> watched;
    std::function<void()> abandoned;  ///< a second after it was closed, if no reward has come by then
    std::function<void()> failed;
};

/// Asks for a video. Nothing runs once `asker` is gone.
void showVideo(engine::Component& asker, PointName placement, VideoOutcome outcome);

/// The usual outcome: an abandoned or a failed video is reported under `screenName`, and the player is told of a
/// failure.
VideoOutcome reportedOutcome(const char* screenName, std::function<void()> watched);

}  // namespace zestora
