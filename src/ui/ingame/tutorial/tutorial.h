#pragma once

#include "engine/base/math.h"
#include "engine/draw/sprite.h"
#include "ui/ingame/tutorial/tutorial_controller.h"

namespace engine {
class Image;
class Skeleton;
class Text;
}  // namespace engine

namespace zestora {

/// The overlay that darkens the screen but for one thing to press, points at it and says why. It walks a chain of
/// targets: kitchen objects, which report their own steps, or buttons.
class UItutorial final : public engine::Component, public ports::TutorialPort {
public:
    using Chain = std::vector<engine::Ref<engine::Object>>;

    static void describe(formats::Fields<UItutorial>& field);
    static void expose(engine::Operations<UItutorial>& operation);

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> rectangularFocus;
    engine::Ref<engine::Object> tutorialBackPanel;  ///< takes every press while the overlay waits
    engine::Ref<engine::Object> tapAndHoldSlider;
    engine::Ref<engine::Object> tempStationObj;  ///< the present target
    /// What the speech box never covers while it shows: the HUD and the screens' titles, all that each one draws.
    Chain keepClearOf;
    bool isUItutorial = false;  ///< the last tutorial started was one of the menus', even if it is over
    bool isCombo = false;

    // Walking a chain: tutorial.cpp

    void StartTutorial(Chain chain);
    void StartUITutorial(const TutorialController::TutorialData& data);
    void StartTapAndHoldTutorial(engine::Ref<engine::Object> target);
    void hideTapAndHoldTurorial();
    void Show();
    void Hide();
    /// All three raise `onTutorialFinish` and hide the overlay.
    void FinishTutorial();
    void ForceFinishTutorial();
    void TempSkipTutorial() { ForceFinishTutorial(); }
    /// Starts the status check whatever the game's state.
    void StartTheInvoke();
    bool isInUITutorial() const { return isUItutorial; }
    bool isChainRunning() const { return !arryObjects.empty(); }
    bool isHoldLessonRunning() const { return isHoldLesson; }

    void showBackPanel(bool shown) override;
    bool isMaskPressed() const override;
    engine::Ref<engine::Object> holdSlider() const override { return tapAndHoldSlider; }

    // The hole, the hand and the speech box: tutorial_focus.cpp

    /// A press at that point of the world would reach the target, and not a neighbour that shares the hole.
    bool isOnTarget(engine::Vec2 point) const;
    /// For the rest of the step.
    void IncreaseRectangularSize(float m);
    /// None hides the speech box.
    void SetDialogText(const std::optional<std::string>& text);
    /// The centre of a rectangle, for a pivot of 0, 0.5 or 1 on each axis.
    static engine::Vec3 getPositionWithoutPivote(engine::Object& rect);
    static float getPositionWithoutPivote(float value, float size, float pivot);

    // The market's lessons: tutorial_market.cpp

    /// Finds the lesson's card again, after the market has rebuilt its lists.
    void ResetUpgradeLocation();

    // What is said: tutorial_texts.cpp

    std::optional<std::string> GetDialogValueInGame(const engine::Ref<engine::Object>& target);
    std::string GetDialogValueUI() const;
    static std::string DrinkName();

    // The first two levels start straight from the menus: first_levels.cpp

    /// False when it starts one of them itself, a second later.
    bool isPlayButtonTutorialFinished();
    void LevelOneAction();
    void LevelTwoAction();
    void LoadLevelFromTutorial();
    /// Starts the loaded level, with its lesson if it has one.
    void CommonLevelLoadActions();
    void LeveltoLoadNext();
    bool isDisableStartButtons() const;
    void CheckifSoupTutorialFinished();

private:
    void onCreate() override;
    void onEnable() override;
    void lateUpdate() override;

    void begin(Chain chain, bool inMenus);
    void TriggerNextTutorial();
    void beginStep();
    void SetTo(const engine::Ref<engine::Object>& target);
    void setToButton(const engine::Ref<engine::Object>& target);
    void setToStation(const engine::Ref<engine::Object>& target);
    void watchButton();
    void ProceedTutorialProcess(engine::Ref<engine::Object> target);
    void CheckTutorialStatus();
    void OnTutorialItemPlaced();
    void OnTutorialStationProcessed();
    void OnTutorialFinish();

    /// With none, the dark goes too.
    void showFocus(const engine::Ref<engine::Object>& focus);
    void focusOnStation(const engine::Object& station);
    void focusOnButton();
    void SetDialogBoxPosition();
    /// At one of the two waypoints, lowered and moved aside; narrowed where a screen has no room for the whole box.
    struct SpeechPlace {
        bool atBottom = false;
        float drop = 0;
        float aside = 0;
        float width = 1;  ///< of the box's own
    };
    void placeSpeech(const SpeechPlace& place);
    /// How far a box at the top, moved aside so, must drop to clear those boxes; none when it would leave the screen.
    std::optional<float> dropBelow(float aside, float width, const std::vector<engine::Box>& boxes);
    /// The speech box and its speaker as placed, in the overlay's space.
    engine::Box speechArea(bool withSpeaker = true) const;
    /// The hole and the hand, in the overlay's space.
    std::vector<engine::Box> focusAreaOf(const engine::Object& focus) const;
    /// The customers' order bubbles that show, in the overlay's space.
    std::vector<engine::Box> visibleOrders() const;
    /// What the shown parts of `keepClearOf` draw, in the overlay's space.
    std::vector<engine::Box> keptClear() const;

    void GenerateElementsForMarketTut();
    void SetObjectsforUpgradeName();
    static void unlockMarketLists();

    std::string tandoorText(const engine::Object& tandoor);
    void markLassiLesson();

    engine::Ref<engine::Object> circularFocus;
    engine::Ref<engine::Object> mask;
    engine::Ref<engine::Object> dialogbox;
    engine::Ref<engine::Text> txDialog;
    engine::Ref<engine::Skeleton> arrowObj;
    engine::Ref<engine::Object> UserForFlipSpeechTutotial;
    engine::Ref<engine::Image> speechBubbleArrow;
    engine::Sprite speechBubbleArrowLeftSide;
    engine::Sprite speechBubbleArrowRighSide;
    engine::Vec2 BottomWaypointForTutorial{0};
    engine::Vec2 TopWaypointForTutorial{0};

    Chain arryObjects;  ///< empty while no chain runs
    std::size_t activeIndex = 0;
    std::optional<TutorialController::TutorialData> currentTutorial;
    engine::Subscription targetPress;
    std::string lastDialogString;
    std::string methodToCall;  ///< the name on the market lesson's card
    std::size_t lenghtFor = 0;
    float focusScale = 1;
    float speechWidth = 0;  ///< the speech box's own width, and its tail's and speaker's distance from its middle
    float tailOffset = 0;
    float speakerOffset = 0;
    bool speakingOnLeft = false;
    std::size_t ordersKeptClear = 0;  ///< how many orders showed when the speech box was placed
    float unpressableSeconds = 0;
    bool hasDialog = false;
    bool isHoldLesson = false;
    bool isBurnLesson = false;  ///< the chain is the one that a burnt dish started
};

}  // namespace zestora
