/*
 * Carries the shared shortage offer from panel to payout. The expected order is showNewPanel,
 * watchForReward, claimReward once the video was watched, and creditReward once the reward has
 * landed. Between the last two isRewardPending is set, which keeps another video from starting.
 */
#include "economy/shortage_offer.h"

#include "core/game/game_controller.h"
#include "core/ports/online.h"
#include "engine/ui/text.h"

namespace zestora {

void ShortageOffer::describe(formats::Fields<ShortageOffer>& field) {
    field("newUIPannel", &ShortageOffer::newUIPannel);
    field("OldPannel", &ShortageOffer::OldPannel);
    field("watchAdNew", &ShortageOffer::watchAdNew);
}

int ShortageOffer::showNewPanel(const ShortageData& record, bool canWatch, engine::Text& rewardText) const {
    newUIPannel->setActive(true);
    OldPannel->setActive(false);
    watchAdNew->setActive(canWatch);
    const int reward = record.reward();
    rewardText.setText(std::to_string(reward));
    return reward;
}

void ShortageOffer::ResetNewUIPannel() const {
    newUIPannel->setActive(false);
    OldPannel->setActive(true);
}

void ShortageOffer::watchForReward(engine::Component& popup, bool canWatch, const ShortageVideo& video) const {
    if (canWatch && !isRewardPending) {
        video.show(popup);
    }
}

bool ShortageOffer::claimReward(bool canWatch, int& watchedToday) {
    // A refused claim leaves both the flag and the daily count as they were.
    if (!canWatch) {
        return false;
    }
    isRewardPending = true;
    ++watchedToday;
    return true;
}

void ShortageOffer::creditReward(int coins, int gems, const std::function<void()>& close) {
    isRewardPending = false;
    ckGameController::UpdateCurrencyAndUI(coins, gems, 0);
    close();
    // Saving comes last, so that the cloud copy is taken after the balance was updated.
    ports::cloud().saveDataToCloud();
}

}  // namespace zestora
