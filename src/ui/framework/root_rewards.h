#pragma once

#include "engine/anim/tween.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "ui/framework/reward_pictures.h"

namespace engine {
class Animator;
class Button;
class Image;
class Skeleton;
class Text;
}  // namespace engine

namespace zestora {

/// A slot that shows one reward of a bundle.
struct RewardDataContent {
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardValueLabel;
    engine::Ref<engine::Object> parent;

    static void describe(formats::Fields<RewardDataContent>& field);

    /// Fills the slot and shows it.
    void SetData(const engine::Sprite& sprite, int value);
};

/// The offers that belong to no screen and so to `UIRoot`: the balloon, the gift box, the special offer and the offer
/// to continue a level. A remote record that could not be read keeps its defaults, which switch its offer off.
class UIRootRewards : public engine::Component {
public:
    /// Coins, gems, supplies and the power-up.
    using RewardSlots = std::vector<RewardDataContent>;

    static void describe(formats::Fields<UIRootRewards>& field);
    static void expose(engine::Operations<UIRootRewards>& operation);

    // The gift box, which reveals and credits the pending reward.

    RewardSet finalRewardSet;             ///< the pending reward; any flight to the HUD clears it
    std::function<void()> resetCallBack;  ///< runs once, when the next reveal ends
    RewardSlots congratsRewardContent;
    engine::Ref<engine::Object> AnimationPrefeb;
    engine::Ref<engine::Object> giftBoxParticle;
    engine::Ref<engine::Object> supplyiconRoot;
    engine::Ref<engine::Object> suplyTextFeedback;
    engine::Ref<engine::Object> supplyTextHeading;
    engine::Ref<engine::Object> backEffectRoot;
    engine::Ref<engine::Skeleton> giftBoxSkeletonAnimation;
    engine::Ref<engine::Button> SpecialGiftButton;

    void SetFinalIndivdualData(int coin, int gem, int supply, int powerup);
    /// The other three values become 0.
    void SetFinalIndivdualData(RewardType rewardType, int value);
    void ResetFinalReward();
    /// Wraps the pending reward as it is now. With `isDC` the slots show the daily challenges' pictures.
    void OpenCongragulationPannel(bool isDC);
    /// Opens the box; the reward is credited and saved six seconds later.
    void ShowSpecialRewardPopup();

    void SetRewarData(const RewardSet& set, RewardSlots& slots, bool isDC = false) const;
    void SetRewarDataDC(const RewardSet& set, RewardSlots& slots) const { SetRewarData(set, slots, true); }
    static void UpdateCurrency(const RewardSet& set);
    static void UpdatePowerUp(PowerUpType type, int value);

    // The balloon on the level select screen.

    BallonRewardData ballonRewardData;
    int levelsPlayedSessionBallon = 0;
    RewardSlots ballonrewardContent;
    engine::Ref<engine::Object> ballonPannel;
    engine::Ref<engine::Animator> ballonAnim;
    engine::Ref<engine::Skeleton> confetti_1;
    engine::Ref<engine::Skeleton> confetti_2;

    bool CheckBaloonCanbeEnable() const;
    void OpenBallonPannel();
    void OnWatchAdBallon();
    void LoseBallon();
    void CloseBallon();

    // The special offer after a won level.

    SpecialOfferData specialOfferData;
    int levelsPlayedSessionSpecialPack = 0;
    int specialOfferValue = 0;  ///< coins
    engine::Ref<engine::Object> specialOfferPannel;
    engine::Ref<engine::Animator> specialOfferAnim;
    engine::Ref<engine::Text> rewardValueText;
    engine::Ref<engine::Image> stopwatchImage;
    engine::Ref<engine::Text> stopwatcText;
    engine::Ref<engine::Object> timerObj;
    engine::Ref<engine::Object> labelData;
    engine::Ref<engine::Object> center;  ///< where `labelData` goes when there is no stopwatch

    bool CheckSpecialOffer() const;
    void OpenSpecialOffer();
    void OnWatchSpecialOffer();
    void CloseSpecialOffer();
    /// The offer's video was watched: the gift box takes its place, holding the amount that was shown.
    void claimSpecialOffer();
    /// A random amount from `min` up to but not including `max`, cut to whole hundreds.
    static int AdjustValue(int min, int max);

    // More seconds for a level that would be lost.

    LevelFail_Continue_Data continueGORemoteData;
    int continueSec = 0;                ///< what the offer on screen would add
    bool isContinuePopupExist = false;  ///< true exactly while the offer shows
    engine::Ref<engine::Object> continuePopup;
    engine::Ref<engine::Text> continueTime;
    engine::Ref<engine::Text> continueGem;
    engine::Ref<engine::Animator> contintueAnim;

    bool CheckForContiniuePopUP() const;
    void OpenContinuePopup();
    void ContinueWithGem();
    void WatchAdToContinue();
    /// Declines the offer, which ends the level.
    void CloseContinuePopup();
    /// Takes the offer off the screen, and nothing more.
    void hideContinuePopup();
    bool ContinuePopupOpened() const { return isContinuePopupExist; }
    void SetContinuePopupOpened(bool opened) { isContinuePopupExist = opened; }

private:
    engine::Routine revealGift();
    void flyGiftToHud();
    void endReveal();
    void playConfetti();
    void useUpBalloon();
    void winBalloon();
    void dismissBalloon();
    void startStopwatch();

    RefranceImages refranceImage;
    std::vector<engine::Sprite> refranceImageDC;  ///< coins, supplies and gems
    RewardSet giftReward;                         ///< what is in the box on screen
    RewardSet balloonReward;                      ///< what the balloon on screen shows
    engine::RoutineHandle revealing;
    engine::Tween displayTween;
    engine::Tween clockTween;
};

}  // namespace zestora
