#pragma once

#include "engine/anim/tween.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zestora {

struct DailyRewardRemoteData;

/// Shows a picked reward under a needle that sweeps over five multipliers. The multiplier is reported, but not paid.
class DailyRewardMeter final : public engine::Component {
public:
    static void describe(formats::Fields<DailyRewardMeter>& field);
    static void expose(engine::Operations<DailyRewardMeter>& operation);

    void setUp(const DailyRewardRemoteData& data);
    /// Flies a copy of the card's icon to the meter, and then opens it.
    void MoveDummyImage(const engine::Image& cardIcon, int amount);
    /// Starts the video for the second pick, a moment later.
    void DelayAd();
    /// Bounces the plain claim button in.
    void ButtonShow();
    void hide();
    /// 0 until the needle has moved.
    int GetCurrentMultiplierValue() const { return currentValueINT; }

private:
    void InitAcceptPopup();
    void MiniGameInit();
    void UpdateNeedle();

    engine::Ref<engine::Object> acceptPopup;
    engine::Ref<engine::Object> acceptWithAd;
    engine::Ref<engine::Object> acceptWithoutAd;
    engine::Ref<engine::Object> centerAlign;
    std::vector<engine::Ref<engine::Text>> multiplierText;
    std::vector<engine::Ref<engine::Object>> bulbOff;
    engine::Ref<engine::Object> bulbOn;
    engine::Ref<engine::Object> needleTranform;
    engine::Ref<engine::Text> meterLabel;
    engine::Ref<engine::Text> finalRewardLabelAd;
    engine::Ref<engine::Image> finalRewardImageAd;
    engine::Ref<engine::Image> dummyReward;
    engine::Color hihlightColor;
    engine::Color defaultColor;

    std::vector<int> multipliers;
    float needleSpeed = 0;  ///< a tick; negative on the way back
    float meterAdDelay = 0;
    float needleValue = 0;
    int rewardAmount = 0;
    int currentValueINT = 0;
    engine::Tween moving;
    engine::Tween scaling;
    engine::Tween buttonTween;
};

}  // namespace zestora
