#pragma once

#include "engine/scene/component.h"
#include "engine/ui/gui.h"

namespace engine {
class Slider;
class Text;
class TextField;
}  // namespace engine

namespace zestora {

/// The developers' buttons and level-jump panel, for the devices that the remote key "EnableDebug" lists.
class CheatManager final : public engine::Component, public engine::GuiHandler {
public:
    static void describe(formats::Fields<CheatManager>& field);
    static void expose(engine::Operations<CheatManager>& operation);

    /// Reports the device. On one that is not listed, it then destroys its own object and the log viewer.
    void Init();

    void ToogleCheatPannel();
    /// Gives three stars and every lesson up to the chosen cuisine and level.
    void LevelJump();
    /// Resets the daily caps and the challenge counters; no file is touched.
    void DeleteLocalFiles();
    void SetDummpyNotification();

private:
    bool wantsGui() const override { return debugEnabled; }
    void onGui() override;
    void onCuisineChanged();
    void onLevelChanged();

    bool debugEnabled = false;
    bool isDeveloperOverrideMode = false;
    int cusineValue = 1;
    int levelValue = 1;

    engine::Ref<engine::Object> frameRateDisplay;
    engine::Ref<engine::Object> cheatPannel;
    engine::Ref<engine::Slider> cusineInputSlider;
    engine::Ref<engine::Slider> levelInputSlider;
    engine::Ref<engine::Text> cusineValueText;
    engine::Ref<engine::Text> levelValueText;
    engine::Ref<engine::Text> budleVersion;
    engine::Ref<engine::Text> bundleCode;
    engine::Ref<engine::TextField> timeInputField;
};

}  // namespace zestora
