#pragma once

#include "engine/draw/sprite.h"
#include "ui/framework/base_property.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace zestora {

class UILevelCard;

/// The open cuisine's levels, twelve cards to a day page. Every showing rebuilds the cards from the player's record
/// and sets the cuisine's `currentLevel` to the highest level won.
class UILevelSelect final : public UIBaseProperty {
public:
    static void describe(formats::Fields<UILevelSelect>& field);
    static void expose(engine::Operations<UILevelSelect>& operation);

    std::vector<engine::Sprite> levelScreenBG;  ///< by `cuisineIndex`
    engine::Ref<engine::Button> ballonBt;

    // Coming and going: level_select.cpp

    void Show() override;
    void ShowRoot() override;
    /// The pre-level screen above it has closed.
    void ShowRootReverse();
    void ShowRootReverseOut();
    /// What the messages "Hide" and "HideRoot" run; a call of `Hide` or `HideRoot` runs only the base operation.
    void hideScreen();
    void hideUnderOtherScreen();

    /// Goes to the cuisine screen, with the home screen beneath it.
    void OnClose();
    void OnBackButton();
    void OnMarket();

    void OnLevelSelect(engine::Ref<UILevelCard> obj);
    /// Loads a level, and opens the pre-level screen half a second later.
    void LoadLevel(int day, int level);
    void TransitPreLevelSelect();
    /// Makes a level the open cuisine's current one and announces it. False, changing nothing, when it does not load.
    static bool prepareLevel(int level);

    /// Shows the open cuisine's star count and backdrop.
    void CuisineStarCollect();
    /// While the screen is still hidden: its pictures, with the open cuisine's backdrop, are decoded beforehand.
    void readyAhead();
    static bool isCurrentCuisineFinished();
    int LastLevelCompleted() const { return lastLevelCompleted; }

    void ShowPowerUpSelectionTut();
    /// Shows the festival's button while the festival runs.
    void ShowHoliEventButton();
    void HideHoliEventButton();

    void OpenBallon();
    /// Make room for the balloon's panel, and take it back.
    void HideParent();
    void ShowParent();

    // Day pages: level_select_pages.cpp

    void OnNextButton() { stepDay(1); }
    void OnPreviousButton() { stepDay(-1); }

private:
    void onCreate() override;

    void comeBack(const std::string& trigger);
    void OnActiveTransition();
    void Init();
    void leave();
    bool closesBalloon();
    void offerPowerUpSelectionTutorial();
    static int levelCount();

    static int lastDay();
    int currentDay();
    void fitPagesToCuisine();
    void SetPagePosition();
    void glideToCurrentDay();
    void stepDay(int days);
    void followPage();

    // Cards: level_select_cards.cpp

    void collectCards();
    void SetLevels();
    void showRecord(UILevelCard& card);
    void markAsNext(UILevelCard& card);
    engine::Routine unlock(engine::Ref<UILevelCard> card, float wait);

    engine::Ref<engine::Object> BG;
    engine::Ref<engine::Image> levelScreenCurrentBG;
    engine::Ref<engine::Text> daysLebelDisplay;
    engine::Ref<engine::Text> cuisineLebelDisplay;
    engine::Ref<engine::Text> cuisineEarnedStars;

    engine::Ref<engine::ScrollView> rectSnap;
    std::vector<engine::Ref<engine::Object>> dayObjs;
    std::vector<engine::Ref<engine::Image>> dotsHeighlight;
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    engine::Ref<engine::Object> challengeLevels;

    std::vector<engine::Ref<UILevelCard>> levelCards;
    std::vector<engine::Sprite> cardImageSprite;  ///< played, three stars, three stars and the objective, locked
    engine::Ref<engine::Object> levelUnloackShine;
    engine::Ref<engine::Object> levelUnloackRing;
    float scaleForDefaultLevel = 1;
    float scaleForCurrentLevel = 1.07f;
    int sizeForDefaultLevelTextNo = 40;
    int sizeForCurrentLevelTextNo = 50;
    engine::RoutineHandle unlocking;

    int currentDaysSelected = 1;
    int lastLevelCompleted = 0;
    int globalPageIndex = 0;  ///< the page last chosen with the arrows
    int lastCuisine = 0;
    bool onPressingBack = false;  ///< the screen is on its way out, so cards ignore taps
    bool isNewLevel = false;      ///< a card is popping its stars, which the next card's unlocking waits for
};

/// The level panel of the older result view.
class LevelSelection final : public ckUI::UIProperty {};

}  // namespace zestora
