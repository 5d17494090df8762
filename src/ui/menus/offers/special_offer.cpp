/*
 * Runs the special offer from the check whether it may appear to the claim of its coins.
 * `OpenSpecialOffer` settles `specialOfferValue`, shows the panel and may start a clock that
 * closes it. `OnWatchSpecialOffer` stops that clock and hands over to the result screen's ad, and
 * `claimSpecialOffer` closes the panel and opens the congratulation. The amount stays in
 * `specialOfferValue` throughout, so it must not change between opening and claiming.
 */
#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/online_screens.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/result_screen.h"
#include "ui/menus/offers/cuisine_lists.h"
#include "ui/menus/offers/gate.h"

#include <cmath>

namespace zestora {
namespace {

constexpr int coinStep = 100;

bool isFestivalKitchen() {
    return ckGameController::CurrentCusine() == EnumCusine::SpecialEventCuisine;
}

}  // namespace

// The upper limits are exclusive and the lower ones inclusive: with a `dailyCap` of 3, counts 0 to
// 2 pass and 3 does not, while a level equal to `levelUnlock` passes.
bool UIRootRewards::CheckSpecialOffer() const {
    const PlayerData& player = *ckGameController::playerDaya;
    const SpecialOfferData& rules = specialOfferData;
    // The festival kitchen has no range to draw from here, so its amount must already be set;
    // other kitchens need a non-empty list.
    const bool hasAmount =
        isFestivalKitchen() ? specialOfferValue > 0 : !listOf(rules, ckGameController::CurrentCusine()).empty();
    return passesGate("Special offer",
                      {{"under the daily cap", player.totalSpecialOfferClicked < rules.dailyCap},
                       {"level reached", ckAnalyticsManager::GetPlayerLevelInt() >= rules.levelUnlock},
                       {"switched on", rules.enableOffer},
                       {"enough levels this run", levelsPlayedSessionSpecialPack >= rules.minLevelSession},
                       {"few videos today", player.totalRVadsWatched < rules.maxAdWatched},
                       {"has an amount", hasAmount}});
}

// Integer division drops the remainder, which rounds down to whole steps: a draw of 370 gives 3,
// then 300, and a draw below 100 gives 0.
int UIRootRewards::AdjustValue(int min, int max) {
    return engine::randomInt(min, max) / coinStep * coinStep;
}

void UIRootRewards::OpenSpecialOffer() {
    if (!isFestivalKitchen()) {
        const auto& ranges = listOf(specialOfferData, ckGameController::CurrentCusine());
        // Leaves before anything is shown, reported or counted.
        if (ranges.empty()) {
            return;
        }
        specialOfferValue = AdjustValue(ranges.front().min, ranges.front().max);
    }
    rewardValueText->setText(std::to_string(specialOfferValue));

    timerObj->setActive(specialOfferData.enableTimer);
    if (specialOfferData.enableTimer) {
        startStopwatch();
    } else {
        labelData->setPosition(center->position());
    }
    specialOfferPannel->setActive(true);
    playConfetti();
    specialOfferAnim->setTrigger("In");

    analytics().SpecialOfferEvent();
    uiRoot().playSound(uiRoot().uiAudio.uiPopupIn);
    // Counts the showing, whether or not the video is watched; `CheckSpecialOffer` holds this
    // against the daily cap.
    ++ckGameController::playerDaya->totalSpecialOfferClicked;
}

void UIRootRewards::startStopwatch() {
    const float duration = specialOfferData.duration;
    // Stops the tweens of an earlier opening, whose clock could otherwise close the new offer too
    // soon.
    displayTween.stop();
    clockTween.stop();
    // Starts from whole seconds, so a duration of 10.5 first shows 10 and not 11, which `lround`
    // would make of it.
    displayTween = engine::tween(*this, std::trunc(duration), 0, duration,
                                 [this](float left) { stopwatcText->setText(std::to_string(std::lround(left))); });
    clockTween = engine::tween(*this, 1, 0, duration, [this](float share) { stopwatchImage->fillAmount = share; });
    clockTween.onComplete([this] { CloseSpecialOffer(); });
}

void UIRootRewards::OnWatchSpecialOffer() {
    if (!onlineScreens::requireInternet()) {
        return;
    }
    // This tween's completion closes the panel, so the offer must not run out during the video.
    clockTween.stop();
    // Makes the player earn the next offer anew: with a minimum of 3, a count of 5 drops to 0,
    // while a count of 2 is kept.
    if (levelsPlayedSessionSpecialPack >= specialOfferData.minLevelSession) {
        levelsPlayedSessionSpecialPack = 0;
    }
    SetFinalIndivdualData(specialOfferValue, 0, 0, 0);
    uiRoot().resultScreen->OnWatchAd();
}

// Closing comes first because it switches the confetti off, and would also end any that the
// congratulation starts.
void UIRootRewards::claimSpecialOffer() {
    CloseSpecialOffer();
    // Set again, since a flight that ended during the video has cleared it.
    SetFinalIndivdualData(specialOfferValue, 0, 0, 0);
    OpenCongragulationPannel(false);
}

void UIRootRewards::CloseSpecialOffer() {
    confetti_1->object().setActive(false);
    confetti_2->object().setActive(false);
    displayTween.stop();
    clockTween.stop();
    specialOfferAnim->setTrigger("Out");
    specialOfferPannel->setActive(false);
}

}  // namespace zestora
