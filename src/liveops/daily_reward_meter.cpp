/*
 * Flies a picked card's icon to the meter and then sweeps a needle back and forth over the
 * multipliers until hide is called. setUp has to run first, since it supplies the multipliers, the
 * needle's speed and the delay before the video. The sweep is a repeating call that moves the
 * needle by one step, lights the sector beneath it and rewrites the labels. hide ends the sweep
 * and the tweens but keeps the last multiplier, which the manager still reads when the second pick
 * is claimed.
 */
#include "liveops/daily_reward_meter.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/daily_reward_manager.h"

#include <algorithm>
#include <cmath>

namespace zestora {

ENGINE_COMPONENT(DailyRewardMeter);

namespace {

constexpr float maxRewardRange = 100;
constexpr float sectorWidth = maxRewardRange / DailyRewardRemoteData::multiplierCount;
constexpr float sweepDegrees = 180;
constexpr float tickSeconds = 0.02f;
constexpr float flightSpeed = 2;  ///< world units a second
constexpr float bounceSeconds = 1;

/// A border belongs to the sector below it.
std::size_t sectorAt(float value) {
    // With five multipliers a sector is 20 wide: 20 gives ceil(1) - 1 = 0, 21 gives ceil(1.05) - 1
    // = 1 and 100 gives 4. A value of 0 would give -1, which the max lifts to 0.
    return static_cast<std::size_t>(std::max(std::ceil(value / sectorWidth) - 1, 0.0f));
}

}  // namespace

void DailyRewardMeter::describe(formats::Fields<DailyRewardMeter>& field) {
    field("acceptPopup", &DailyRewardMeter::acceptPopup);
    field("acceptWithAd", &DailyRewardMeter::acceptWithAd);
    field("acceptWithoutAd", &DailyRewardMeter::acceptWithoutAd);
    field("centerAlign", &DailyRewardMeter::centerAlign);
    field("multiplierText", &DailyRewardMeter::multiplierText);
    field("bulbOff", &DailyRewardMeter::bulbOff);
    field("bulbOn", &DailyRewardMeter::bulbOn);
    field("needleTranform", &DailyRewardMeter::needleTranform);
    field("meterLabel", &DailyRewardMeter::meterLabel);
    field("finalRewardLabelAd", &DailyRewardMeter::finalRewardLabelAd);
    field("finalRewardImageAd", &DailyRewardMeter::finalRewardImageAd);
    field("dummyReward", &DailyRewardMeter::dummyReward);
    field("hihlightColor", &DailyRewardMeter::hihlightColor);
    field("defaultColor", &DailyRewardMeter::defaultColor);
}

void DailyRewardMeter::expose(engine::Operations<DailyRewardMeter>& operation) {
    operation("DelayAd", &DailyRewardMeter::DelayAd);
    operation("ButtonShow", &DailyRewardMeter::ButtonShow);
}

void DailyRewardMeter::setUp(const DailyRewardRemoteData& data) {
    multipliers = data.multiplier;
    needleSpeed = data.meterSpeed;
    meterAdDelay = data.meterDelay;
    acceptWithAd->setActive(data.EnableReward);
    acceptWithoutAd->setActive(!data.EnableReward);
    if (!data.EnableReward) {
        // With no video button to stand beside, the plain claim button takes the centre.
        acceptWithoutAd->setLocalPosition(centerAlign->localPosition());
    }
}

void DailyRewardMeter::MoveDummyImage(const engine::Image& cardIcon, int amount) {
    rewardAmount = amount;
    finalRewardImageAd->sprite = cardIcon.sprite;
    dummyReward->sprite = cardIcon.sprite;
    dummyReward->object().setActive(true);

    const engine::Object& from = cardIcon.object();
    const engine::Object& to = finalRewardImageAd->object();
    const engine::Vec3 way = to.position() - from.position();
    // The flight keeps one speed whatever the distance: 3 across and 4 up is 5 units, which takes
    // 2.5 s. Depth is left out.
    const float moveTime = std::hypot(way.x, way.y) / flightSpeed;
    scaling = engine::tween(*this, from.localScale, to.localScale, moveTime,
                            [this](engine::Vec3 scale) { dummyReward->object().localScale = scale; });
    moving = engine::tween(*this, from.position(), to.position(), moveTime,
                           [this](engine::Vec3 place) { dummyReward->object().setPosition(place); });
    moving.onComplete([this] { InitAcceptPopup(); });
}

void DailyRewardMeter::InitAcceptPopup() {
    // Clears a sweep that is still repeating and switches the flying copy off. It also closes the
    // popup, so the popup has to be opened after it.
    hide();
    acceptPopup->setActive(true);
    MiniGameInit();
}

void DailyRewardMeter::MiniGameInit() {
    needleValue = 0;
    // The last sweep may have ended on its way back, which leaves the speed negative; a new one
    // starts at 0 and must go up.
    needleSpeed = std::abs(needleSpeed);
    for (std::size_t index = 0; index < multiplierText.size(); ++index) {
        multiplierText.at(index)->setText(fmt::format("{}x", multipliers.at(index)));
    }
    invokeRepeating(&DailyRewardMeter::UpdateNeedle, 0, tickSeconds);
}

void DailyRewardMeter::UpdateNeedle() {
    // Clamping first makes the needle land on the end exactly: at 99 with a speed of 3 it stops at
    // 100, turns, and is at 97 one tick later.
    needleValue = std::clamp(needleValue + needleSpeed, 0.0f, maxRewardRange);
    if (needleValue <= 0 || needleValue >= maxRewardRange) {
        needleSpeed = -needleSpeed;
    }
    // Value 0 is 180 degrees, 50 is 90 and 100 is 0.
    needleTranform->localRotation.z = sweepDegrees * (1 - needleValue / maxRewardRange);

    const std::size_t currentIndex = sectorAt(needleValue);
    for (std::size_t index = 0; index < multiplierText.size(); ++index) {
        multiplierText.at(index)->color = index == currentIndex ? hihlightColor : defaultColor;
    }
    bulbOn->setPosition(bulbOff.at(currentIndex)->position());
    currentValueINT = multipliers.at(currentIndex);
    meterLabel->setText(fmt::format("Claim {}x", currentValueINT));
    // Multiplied in 64 bits, so a large amount cannot overflow an int.
    finalRewardLabelAd->setText(std::to_string(std::int64_t{currentValueINT} * rewardAmount));
}

void DailyRewardMeter::DelayAd() {
    after(meterAdDelay, [] { DailyRewardManager::instance->OnWatchAdsForClaim(); });
}

void DailyRewardMeter::ButtonShow() {
    acceptWithoutAd->setActive(true);
    buttonTween = engine::tween(
        *this, engine::Vec3(0), engine::Vec3(1), bounceSeconds,
        [this](engine::Vec3 scale) { acceptWithoutAd->localScale = scale; }, engine::Ease::Bounce);
}

void DailyRewardMeter::hide() {
    cancelInvoke(&DailyRewardMeter::UpdateNeedle);
    for (engine::Tween* each : {&moving, &scaling, &buttonTween}) {
        each->stop();
    }
    dummyReward->object().setActive(false);
    acceptPopup->setActive(false);
}

}  // namespace zestora
