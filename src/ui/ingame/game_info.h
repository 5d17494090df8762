#pragma once

#include "engine/scene/component.h"

namespace engine {
class Skeleton;
class Text;
}  // namespace engine

namespace zestora {

/// The banners before and after a level. Neither changes the game's state.
class UIGameInfo final : public engine::Component {
public:
    static void describe(formats::Fields<UIGameInfo>& field);
    static void expose(engine::Operations<UIGameInfo>& operation);

    /// The one for the open kitchen.
    static UIGameInfo& inUse();

    engine::Ref<engine::Object> startObject;
    engine::Ref<engine::Object> endObject;

    /// Shows the loaded level's goals for 3.5 s.
    void SetStartInfo();
    /// Congratulates or consoles for 3 s.
    void SetEndInfo(bool isLevelWin);

private:
    void onEnable() override;

    void StartSfx();
    void DelayAndPlay();
    void PlayStartAnimation();
    void CompleteAnimation(std::string name);
    void HideStart();
    void Hide();

    void PlayEndAnimation(bool isWin);
    void PlayGameEndSFX(bool isWin);
    void HideEnd();

    engine::Ref<engine::Skeleton> startAnimation;
    engine::Ref<engine::Skeleton> endGraphics;
    engine::Ref<engine::Text> endText;
    engine::Ref<engine::Text> customerInfoText;
    engine::Ref<engine::Text> coinsInfoText;
    engine::Ref<engine::Text> timeInfoText;
    engine::Ref<engine::Text> levelTxt;
    std::string startAnimationName;
    std::string idleAnimationName;
    std::string levelWinANimationName;
    std::string levelLoseANimationName;
};

}  // namespace zestora
