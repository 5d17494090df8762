/*
 * Mirrors the ad service's card on screen by reading its state each frame. The component keeps no
 * countdown of its own: OnClose only tells the service, and the next lateUpdate hides the root.
 */
#include "online/video_card.h"

#include "core/game/run_long.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/services.h"

#include <cmath>

namespace zestora {
namespace {

/// A system, so that it has the key before any screen's frame step.
class BackKeyGuard final : public engine::System {
    void beforeUpdate() override {
        if (platform::services().ads.card().showing) {
            engine::input().swallowBack();
        }
    }
};

}  // namespace

ENGINE_COMPONENT(VideoCard);

void VideoCard::describe(formats::Fields<VideoCard>& field) {
    field("root", &VideoCard::root);
    field("rewardHint", &VideoCard::rewardHint);
    field("countdown", &VideoCard::countdown);
    field("progress", &VideoCard::progress);
}

void VideoCard::expose(engine::Operations<VideoCard>& operation) {
    operation("OnClose", &VideoCard::OnClose);
}

void VideoCard::onCreate() {
    // The guard is requested only by the component that becomeRunLong accepts.
    if (becomeRunLong(*this, instance)) {
        engine::shared<BackKeyGuard>();
    }
}

void VideoCard::lateUpdate() {
    const platform::AdCard& card = platform::services().ads.card();
    root->setActive(card.showing);
    if (card.showing) {
        rewardHint->setActive(card.kind == platform::AdKind::Rewarded);
        // Rounds up, so 4.2 seconds left reads as 5 and 0 appears only at the end.
        countdown->setText(fmt::format("{:.0f}", std::ceil(card.secondsLeft)));
        // With 30 seconds in all and 7.5 left, the bar stands at 0.75. A card without a length
        // counts as full, which avoids a division by zero.
        progress->fillAmount = card.seconds > 0 ? 1 - card.secondsLeft / card.seconds : 1;
    }
}

void VideoCard::OnClose() {
    platform::services().ads.closeCard();
}

}  // namespace zestora
