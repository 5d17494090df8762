#pragma once

#include "core/game/views.h"
#include "engine/draw/sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zestora {

/// The scene's one yes-or-no question. Yes sends a message to an object. It also works in a pause.
class UIPopupsWarning final : public ckUI::UIMonoProperty {
public:
    static void describe(formats::Fields<UIPopupsWarning>& field);
    static void expose(engine::Operations<UIPopupsWarning>& operation);

    /// Both show the popup. With `isYesPriority` Yes is the green button, and otherwise the red one.
    void SetWarningMessage(std::string header, std::string message, engine::Ref<engine::Object> actionObj,
                           std::string actionMethod, bool isYesPriority);
    void SetWarningMessage(std::string header, std::string message, engine::Sprite icon, std::string iconMsg,
                           engine::Ref<engine::Object> actionObj, std::string actionMethod, bool isYesPriority);

    void Show() override;
    void Hide() override;
    void OnYesButton();
    /// No. In a pause it brings the pause menu back.
    void OnCloseButton();

private:
    engine::Ref<engine::Object> withIconBlock;
    engine::Ref<engine::Object> withoutIconBlock;
    engine::Ref<engine::Text> txHeader;
    engine::Ref<engine::Text> txMessagewithoutIcon;
    engine::Ref<engine::Text> txMessagewithIcon;
    engine::Ref<engine::Text> txIconMsg;
    engine::Ref<engine::Image> btnYes;
    engine::Ref<engine::Image> btnNo;
    engine::Ref<engine::Image> Icon;
    engine::Sprite spGreen;
    engine::Sprite spRed;

    engine::Ref<engine::Object> tempGameobject;
    std::string methodName;
    engine::RoutineHandle closing;
};

}  // namespace zestora
