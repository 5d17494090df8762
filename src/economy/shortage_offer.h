#pragma once

#include "economy/shortage_data.h"
#include "economy/shortage_video.h"

namespace engine {
class Text;
}

namespace zestora {

/// The new design that the coin and the gem shortage popups share: a panel, in place of the old one, that offers a sum
/// of the missing currency for a rewarded video, a few times a day. Each popup says whether a video may be watched,
/// which daily count a video adds to and where its reward goes.
class ShortageOffer {
public:
    static void describe(formats::Fields<ShortageOffer>& field);

    void ResetNewUIPannel() const;

protected:
    /// Shows the new panel, its video button only when a video may be watched, and the open cuisine's reward in
    /// `rewardText`. Answers the reward.
    int showNewPanel(const ShortageData& record, bool canWatch, engine::Text& rewardText) const;
    /// Plays the video unless a reward is still on its way.
    void watchForReward(engine::Component& popup, bool canWatch, const ShortageVideo& video) const;
    /// When the video has been watched: counts it in `watchedToday`, or answers that it pays nothing.
    bool claimReward(bool canWatch, int& watchedToday);
    /// When the reward has landed: adds it, lets `close` close the popup, and saves to the cloud.
    void creditReward(int coins, int gems, const std::function<void()>& close);

    engine::Ref<engine::Object> newUIPannel;
    engine::Ref<engine::Object> OldPannel;
    engine::Ref<engine::Object> watchAdNew;

private:
    bool isRewardPending = false;
};

}  // namespace zestora
