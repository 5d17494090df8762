/*
 * Plays a shortage popup's video and, once it was watched, claims the reward and lets it fly to
 * its landing place before crediting it.
 */
#include "economy/shortage_video.h"

#include "analytics/analytics_manager.h"
#include "economy/video_outcome.h"
#include "engine/ui/button.h"
#include "online/online_screens.h"
#include "ui/framework/ui_root.h"

namespace zestora {

void ShortageVideo::show(engine::Component& popup) const {
    if (!onlineScreens::requireInternet()) {
        return;
    }
    // The callback runs later, so it keeps its own copy of the video, and the button pressed now
    // rather than whichever is pressed last by then.
    const auto watched = [video = *this, button = engine::Button::lastPressed()] {
        if (!video.claim()) {
            return;
        }
        analytics().SetOnlineVideoAdComplete(formats::enumName(video.placement), "0", "0", "0", "0", "NA");
        if (button) {
            uiRoot().PlayRewardCollectedEffect(video.effectName, button->object().position(), video.landing->position(),
                                               video.credit);
        } else {
            // Without a button the flight has no starting point, so the reward is credited at
            // once.
            video.credit();
        }
    };
    showVideo(popup, placement, {.watched = watched});
}

}  // namespace zestora
