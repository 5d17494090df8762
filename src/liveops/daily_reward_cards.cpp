/*
 * Runs the card side of the daily reward screen: it deals and shuffles the cards, takes a pick
 * and, after a video, a second one. `dealCards` or the shorter `skipDealing` waits for the rewards
 * to be generated and ends in `allowPick`, which unlocks the cards. `OnButtonPress` then takes the
 * prize from `finalDataRewardsList`, with `rewardState` deciding which entry is due. The chosen
 * index stays in `buttonId` for the later steps: locking that card for the second pick and sending
 * its icon to the meter.
 */
#include "analytics/analytics_manager.h"
#include "core/game/game_controller.h"
#include "core/level/list_operation.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/daily_reward_manager.h"
#include "liveops/daily_reward_meter.h"
#include "liveops/reward_card.h"
#include "online/third_party_controller.h"
#include "platform/services.h"
#include "ui/framework/ui_root.h"
#include "ui/menus/popup_info.h"

namespace zestora {

namespace {

constexpr auto screenName = "Daily_Reward_Screen";
constexpr float previewDelay = 0.5f;
constexpr float previewSeconds = 1;
constexpr float faceDownSeconds = 1;
constexpr float shuffleSeconds = 2;
constexpr float lastLookSeconds = 1;
constexpr float revealAllDelay = 2;
constexpr float meterDelay = 1;
constexpr float videoVerdictSeconds = 1;

void playEffect(std::string_view name) {
    uiRoot().playSound(engine::AudioClip(name));
}

}  // namespace

RewardCard& DailyRewardManager::card(int index) const {
    return *rewardObject.at(static_cast<std::size_t>(index));
}

// Also hides the controls that belong to later stages; `allowPick` brings back the close button
// and the prompt.
void DailyRewardManager::resetCards() {
    for (const auto& each : rewardObject) {
        each->reset();
    }
    FirstTimeClaim->setActive(false);
    closeButtonUpper->object().setActive(false);
    tapForRewardText->object().setActive(false);
}

// With the rewards already generated, the pauses add up to 4.5 seconds before a card can be
// picked: 0.5 before the preview, 1 face up, 1 face down and 2 for the shuffle.
engine::Routine DailyRewardManager::dealCards() {
    co_await engine::seconds(previewDelay);
    // The faces below are read from `generatedRewardData`, which must hold at least one reward per
    // card, or `at` throws.
    while (generation.isRunning()) {
        co_await engine::nextFrame();
    }
    for (std::size_t index = 0; index < rewardObject.size(); ++index) {
        showOnCard(*rewardObject.at(index), generatedRewardData.at(index));
    }
    openAllCards();
    co_await engine::seconds(previewSeconds);

    for (const auto& each : rewardObject) {
        each->close();
    }
    playEffect("effects/card_flip");
    co_await engine::seconds(faceDownSeconds);

    root->get<engine::Animator>().setTrigger("Shuffle");
    playEffect("effects/card_shuffle");
    // Reorders the list without touching the cards' faces. The prize does not depend on this
    // order, as `OnButtonPress` reads another list.
    ListOperation::Shuffle(generatedRewardData);
    co_await engine::seconds(shuffleSeconds);
    allowPick();
}

void DailyRewardManager::OnRewardShowButtonPressed() {
    if (isDailyRewardReady()) {
        openScreen(true);
        dealing = startRoutine(skipDealing());
    }
}

// Leaves out preview and shuffle but not the wait, so the pick is never unlocked while generation
// is still running.
engine::Routine DailyRewardManager::skipDealing() {
    while (generation.isRunning()) {
        co_await engine::nextFrame();
    }
    allowPick();
}

void DailyRewardManager::allowPick() {
    for (const auto& each : rewardObject) {
        each->rewardPot->interactable = true;
    }
    closeButtonUpper->object().setActive(true);
    tapForRewardText->setText("Pick any one");
    tapForRewardText->object().setActive(true);
}

// The images are stored in a fixed order: coins at 0, supplies at 1, gems at 2. A reward of
// another type leaves the card's face unchanged.
void DailyRewardManager::showOnCard(const RewardCard& target, const RewardData& reward) const {
    switch (reward.type()) {
    case RewardType::CoinReward:
        target.showAmount(reward.value, refranceImageDC.at(0), rewardLableColors.coinLableColor);
        break;
    case RewardType::SupplyReward:
        target.showAmount(reward.value, refranceImageDC.at(1), rewardLableColors.supplyLableColor);
        break;
    case RewardType::GemReward:
        target.showAmount(reward.value, refranceImageDC.at(2), rewardLableColors.gemLableColor);
        break;
    default: break;
    }
}

void DailyRewardManager::openAllCards() {
    for (const auto& each : rewardObject) {
        each->open();
    }
    playEffect("effects/card_flip");
}

// The prize depends on which pick this is, not on which card: the first takes entry 0, the one
// after a video entry 1. In other states, or with no prizes prepared, nothing is paid out.
void DailyRewardManager::OnButtonPress(int ButtonId) {
    PlayerData& player = *ckGameController::playerDaya;
    player.isDailyRewardCollected = true;
    const bool isFirst = rewardState == DailyRewardState::NotClaim;
    if (finalDataRewardsList.empty() || (!isFirst && rewardState != DailyRewardState::WatchAds)) {
        return;
    }
    // Counts days, not picks, so the second pick of the same day does not add to it.
    if (isFirst) {
        ++player.totalDailyRewardDaysCount;
    }
    buttonId = ButtonId;
    finalDataReward = finalDataRewardsList.at(isFirst ? 0 : 1);
    // The face is set before the card turns, replacing whatever the preview had put there.
    showOnCard(card(buttonId), finalDataReward);
    card(buttonId).open();
    playEffect("effects/card_flip");
    closeButtonUpper->object().setActive(false);
    IncrementAndSaveRewardCollectedCount();
    ClaimReward();
}

void DailyRewardManager::offerSecondPick() {
    FirstTimeClaim->setActive(true);
    tapForRewardText->object().setActive(false);
}

void DailyRewardManager::OnWatchAdsForClaim() {
    // Must be cleared before the video starts, or an earlier success would keep the closing of
    // this one from being reported.
    adShownSuccessfull = false;
    const auto closed = [this] {
        // The reward can arrive after the video has closed, so the verdict waits a second. If
        // `allowSecondPick` has run by then, the video does not count as closed early.
        after(videoVerdictSeconds, [this] {
            if (!adShownSuccessfull) {
                analytics().reportVideoClosed(screenName);
            }
        });
    };
    const auto failed = [] {
        uiPopups().infopopup->showNotice(InfoText::NoVideo);
        analytics().reportVideoFailed(screenName);
    };
    ThirdPartyController::Instance()->ShowVideoAd(PointName::Daily_Reward_Screen, whileAlive(closed),
                                                  whileAlive([this] { allowSecondPick(); }), whileAlive(failed));
}

void DailyRewardManager::allowSecondPick() {
    adShownSuccessfull = true;
    isPickOneMore = true;
    // This state is what makes `OnButtonPress` accept another pick and take the second prize.
    rewardState = DailyRewardState::WatchAds;
    // "No thanks" can be tapped in the moment between the video's end and its reward.
    cancelInvoke(&DailyRewardManager::OnCloseButtonPress);
    FirstTimeClaim->setActive(false);
    meter->hide();
    DailyRewardPanel->setActive(true);
    tapForRewardText->setText("Pick another one");
    tapForRewardText->object().setActive(true);
    for (int index = 0; index < std::ssize(rewardObject); ++index) {
        // Only the card already picked is locked: after card 1 of three, cards 0 and 2 can be
        // tapped.
        card(index).rewardPot->interactable = index != buttonId;
    }
    // Reports the first prize, since the second has not been picked yet.
    const RewardData& first = finalDataRewardsList.at(0);
    analytics().SetOnlineVideoAdCompleteDR(screenName, first.type(), first.value);
}

// The new state makes `OnButtonPress` refuse further picks while all cards lie open for a last
// second. A late video reward can still cancel the closing.
void DailyRewardManager::OnMissThisOffer() {
    rewardState = DailyRewardState::NoThanks;
    FirstTimeClaim->setActive(false);
    openAllCards();
    invoke(&DailyRewardManager::OnCloseButtonPress, lastLookSeconds);
}

void DailyRewardManager::AfterWatchAdsClaim() {
    invoke(&DailyRewardManager::openAllCards, revealAllDelay);
}

void DailyRewardManager::UpdateIt() {
    RewardCard& chosen = card(engine::randomInt(0, static_cast<int>(rewardObject.size())));
    if (chosen.isOpen()) {
        chosen.close();
    } else {
        chosen.open();
    }
}

// The delayed step reads `buttonId` and `finalDataReward` when it fires, a second later, so both
// must stay unchanged until then. Its handle takes the place of the deal's in `dealing`.
void DailyRewardManager::RevealOnMeter() {
    dealing = after(meterDelay, [this] {
        DailyRewardPanel->setActive(false);
        meter->MoveDummyImage(*card(buttonId).RewardIcon, finalDataReward.value);
    });
}

// Counts by the card's `rewardName`, so cards with the same name share one total.
void DailyRewardManager::SaveRewardData(int cardIndex) {
    formats::Preferences& preferences = platform::services().preferences;
    const std::string& key = card(cardIndex).rewardName;
    preferences.setInt(key, preferences.getInt(key) + 1);
}

void DailyRewardManager::SetPowerUpTypeSprite(int cardIndex, PowerUpType type) const {
    card(cardIndex).RewardIcon->sprite = refranceImage.of(type);
}

// Object and trigger are taken by value because the routine goes on after the caller has returned;
// a reference to a temporary string would dangle once the wait is over.
engine::Routine DailyRewardManager::StartShowAnimEnum(float wait, engine::Ref<engine::Object> shown,
                                                      std::string trigger) {
    co_await engine::seconds(wait);
    shown->setActive(true);
    shown->get<engine::Animator>().setTrigger(trigger);
}

}  // namespace zestora
