#pragma once

#include "core/game/views.h"
#include "engine/base/math.h"

#include <optional>

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace zestora {

/// What lies over the kitchen in a level: the countdown, the customers, the star bar and the pause button.
/// `UIHUD` holds it and runs its routines.
class IngameHud final : public ckUI::UIProperty {
public:
    using Objects = std::vector<engine::Ref<engine::Object>>;

    /// The width of `progressHud` at the bar's maximum.
    static constexpr float fullFillWidth = 1095;

    static void describe(formats::Fields<IngameHud>& field);

    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Object> timerRoot;
    engine::Ref<engine::Object> timerBase;
    engine::Ref<engine::Object> rushHourEffect;
    engine::Ref<engine::Text> customerCount;

    engine::Ref<engine::Slider> starProgressBar;  ///< holds the bar's maximum, and only serves to place `lineFills`
    engine::Ref<engine::Object> handleObj;
    Objects lineFills;
    engine::Ref<engine::Object> progressHud;
    Objects progressLine;
    std::vector<engine::Ref<engine::Text>> goalTexts;
    Objects starsFill;

    engine::Ref<engine::Object> headStartPanel;
    engine::Ref<engine::Text> headSrartTimerText;
    engine::Ref<engine::Object> headStartGreenEffect;

    engine::Ref<engine::Object> pauseButton;
    engine::Ref<engine::Object> coinIcon;
    /// Where the coins of the table at `locationIndex` start from. The kitchens differ and are scaled to the screen,
    /// so it is the table itself, wherever it stands now; nothing when no table has that index.
    std::optional<engine::Vec3> customerReferencePoint(int locationIndex) const;
    engine::Ref<engine::Text> coinsText;

    float imageWidth = 267.07f;  ///< the length of the scale that `progressLine` is placed on
    float progressSpeed = 1.5f;
    float progressValue = 0;  ///< coins, up to the bar's maximum
    float factor = 0;         ///< the width that the fill eases towards

    float time = 0;  ///< seconds left; it outlasts the level
    float time_headStart = 0;
    int minutes = 0;  ///< with `seconds`, what the countdown or the head start showed last
    int seconds = 0;
    bool timerOnce = false;  ///< this run of the countdown has reported its end
    bool isTimerWentToRed = false;
    bool firstTrackOver = false;
    int continueClickedCount = 0;  ///< in the running level

    /// Also lays the star bar out for the loaded level.
    void Show() override;
    void SetBeforeLevelStart(int customers, int totalTime) const;
    void SetCustomerCount(int count) const;
    void SetStarProgress(float value);
    void SetStarsObtained(int count) const;
    /// Pulses an object, if this view is showing.
    void PlayAnimation(const engine::Ref<engine::Object>& tRoot) const;

    void setTimerColorRed(bool iscolored) const;
    void setProgressTimerLimit();
    /// Ends the level. The state must be `InGame`.
    void TimeOver();
    static void UpdateRush();
    /// Changes to the middle track, once, when the opening track has had its time.
    void isFirstTrackOver(float timeLeft);

    // The offer to continue a level that has run out of time.

    static void PauseGameForContinue();
    /// Adds the offer's seconds and plays on.
    void ContinueGame();
    /// Continues when the video has been watched; otherwise the offer stays open.
    void OnWatchAd();
    void RewardVideoCompleted();

private:
    void beginLevel();
};

}  // namespace zestora
