/*
 * Shows a rewarded video and turns the ad service's callbacks into one outcome, with a ready-made
 * outcome that reports to analytics. Closing alone does not decide the matter, because the reward
 * may arrive afterwards.
 */
#include "economy/video_outcome.h"

#include "analytics/analytics_manager.h"
#include "online/third_party_controller.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/popup_info.h"

namespace zestora {

namespace {

/// A watched video's reward follows its closing by half a second.
constexpr float rewardPatience = 1;

void run(const std::function<void()>& step) {
    if (step) {
        step();
    }
}

}  // namespace

void showVideo(engine::Component& asker, PointName placement, VideoOutcome outcome) {
    // Shared by the closing and the reward callbacks, which are copied separately and must see the
    // same flag. With a reward 0.5 s after closing, the check at 1 s finds it set and abandoned
    // does not run.
    const auto wasWatched = std::make_shared<bool>(false);
    const auto closed = [&asker, wasWatched, outcome] {
        asker.after(rewardPatience, [wasWatched, outcome] {
            if (!*wasWatched) {
                run(outcome.abandoned);
            }
        });
    };
    const auto completed = [wasWatched, outcome] {
        *wasWatched = true;
        run(outcome.watched);
    };
    ThirdPartyController::Instance()->ShowVideoAd(placement, asker.whileAlive(closed), asker.whileAlive(completed),
                                                  asker.whileAlive([outcome] { run(outcome.failed); }));
}

VideoOutcome reportedOutcome(const char* screenName, std::function<void()> watched) {
    // Keeps only the pointer, so the name's text must outlive the video, as a string literal does.
    const auto failed = [screenName] {
        analytics().reportVideoFailed(screenName);
        uiPopups().infopopup->showNotice(InfoText::NoVideo);
    };
    return {std::move(watched), [screenName] { analytics().reportVideoClosed(screenName); }, failed};
}

}  // namespace zestora
