#pragma once

#include "engine/base/color.h"
#include "engine/draw/sprite.h"
#include "ui/framework/base_property.h"

namespace engine {
class Text;
}

namespace zestora {

/// The festival's path: seven levels to win one after another, with three gifts on the way.
class HoliUILevel final : public UIBaseProperty {
public:
    static void describe(formats::Fields<HoliUILevel>& field);
    static void expose(engine::Operations<HoliUILevel>& operation);

    // The result screen sets these two for the next refresh.
    bool isLevelLoose = false;
    bool isPlayUnlockAudio = false;
    bool isHoliButtonActive = true;  ///< until the event has ended
    bool isWorldMap = true;          ///< false while this screen is up

    /// The festival's button: enters its kitchen, or says which level opens it.
    void ShowLevelButton();
    /// Refreshes half a second later.
    void Show() override;
    void OnHide();
    void HideRoot() override;
    /// Shows the player's progress, and opens the popups that it calls for.
    void HoliInit();
    void PlayHoliLevel();
    /// Forgets the won levels; claimed gifts stay claimed.
    void StartOver();
    void CheckCollectedGifts() const;
    void CheckRemainDays();

private:
    void start() override { CheckRemainDays(); }
    void showPath(int won) const;
    void ShowRewardPopup();
    void TransitPreLevelSelect();
    bool isBusy() const;

    std::vector<engine::Ref<engine::Object>> levelObjs;
    std::vector<engine::Color> iconColors;  ///< of a won level's line
    engine::Color unwonColor;
    std::vector<engine::Sprite> iconSplatters;
    std::vector<engine::Ref<engine::Object>> pointers;
    std::vector<engine::Ref<engine::Object>> giftIcons;
    engine::Ref<engine::Object> block1;  ///< while there is a level to play
    engine::Ref<engine::Object> block2;  ///< once all are won
    engine::Ref<engine::Text> remainDaysText;
    int holiLevelIndex = 1;  ///< the next to play; 8 after the last
};

}  // namespace zestora
