#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace zestora {

class UILevelSelect;

/// One level on a day page. `UILevelSelect` decides what it shows.
class UILevelCard final : public engine::Component {
public:
    static void describe(formats::Fields<UILevelCard>& field);
    static void expose(engine::Operations<UILevelCard>& operation);

    int currentLevel = 0;  ///< from 1
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> lockedText;   ///< the smaller number over the padlock
    engine::Ref<engine::Object> highlight;  ///< the glow around the next level
    engine::Ref<engine::Object> playMark;   ///< what the next level wears once it has unlocked

    void SetUISelectInstance(engine::Ref<UILevelSelect> ui) { iLevelSelect = std::move(ui); }
    void ChangeImage(const engine::Sprite& sprite);
    /// A locked card still says which level it is, above its padlock.
    void ShowLockedNumber(bool locked);
    void ButtonClick(bool interact);
    void ChangeCardStatus(bool active) { ButtonClick(active); }

    void BaseStarVisibility(bool visible);
    void ResetStars() { SetStars(0); }
    void SetStars(int count);
    /// Pops the stars in one by one, with their sounds. A hidden card simply shows them.
    void AnimateStars(int count);

    void OnLevelSelectButtonClick();
    /// Loads this card's level; false when its file is not sound.
    bool LoadLevel() const;

private:
    void onDisable() override;
    engine::Routine popStars();
    void showStars(int count);

    engine::Ref<UILevelSelect> iLevelSelect;
    engine::Ref<engine::Image> thisSprite;
    engine::Ref<engine::Button> clickListener;
    std::vector<engine::Ref<engine::Object>> stars;
    std::vector<engine::Ref<engine::Object>> starsBase;
    engine::RoutineHandle starAnimation;
    int earnedStars = 0;
};

}  // namespace zestora
