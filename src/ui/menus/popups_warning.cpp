/*
 * Asks a yes-or-no question and carries out the answer. `SetWarningMessage` fills the popup,
 * remembers an object and an operation name, and shows it. Yes plays the "Out" animation,
 * schedules `Hide` and messages that object at once; No hides the popup immediately and may return
 * to the pause menu. While `closing` runs, both buttons are ignored, so one question gets one
 * answer.
 */
#include "ui/menus/popups_warning.h"

#include "core/game/game_controller.h"
#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/pause.h"

namespace zestora {

ENGINE_COMPONENT(UIPopupsWarning);

void UIPopupsWarning::describe(formats::Fields<UIPopupsWarning>& field) {
    field.base<ckUI::UIMonoProperty>();
    field("withIconBlock", &UIPopupsWarning::withIconBlock);
    field("withoutIconBlock", &UIPopupsWarning::withoutIconBlock);
    field("txHeader", &UIPopupsWarning::txHeader);
    field("txMessagewithoutIcon", &UIPopupsWarning::txMessagewithoutIcon);
    field("txMessagewithIcon", &UIPopupsWarning::txMessagewithIcon);
    field("txIconMsg", &UIPopupsWarning::txIconMsg);
    field("btnYes", &UIPopupsWarning::btnYes);
    field("btnNo", &UIPopupsWarning::btnNo);
    field("Icon", &UIPopupsWarning::Icon);
    field("spGreen", &UIPopupsWarning::spGreen);
    field("spRed", &UIPopupsWarning::spRed);
}

void UIPopupsWarning::expose(engine::Operations<UIPopupsWarning>& operation) {
    operation.base<ckUI::UIMonoProperty>();
    operation("OnYesButton", &UIPopupsWarning::OnYesButton);
    operation("OnCloseButton", &UIPopupsWarning::OnCloseButton);
}

// The colours are swapped between the buttons, so exactly one of them is green. Earlier targets
// are overwritten, and an empty `actionObj` makes Yes only close the popup.
void UIPopupsWarning::SetWarningMessage(std::string header, std::string message, engine::Ref<engine::Object> actionObj,
                                        std::string actionMethod, bool isYesPriority) {
    withIconBlock->setActive(false);
    withoutIconBlock->setActive(true);
    txHeader->setText(std::move(header));
    txMessagewithoutIcon->setText(std::move(message));
    tempGameobject = std::move(actionObj);
    methodName = std::move(actionMethod);
    btnYes->sprite = isYesPriority ? spGreen : spRed;
    btnNo->sprite = isYesPriority ? spRed : spGreen;
    Show();
}

void UIPopupsWarning::SetWarningMessage(std::string header, std::string message, engine::Sprite icon,
                                        std::string iconMsg, engine::Ref<engine::Object> actionObj,
                                        std::string actionMethod, bool isYesPriority) {
    // Lets the plain overload set the shared parts and show the popup, then swaps the blocks. The
    // swap has to come after, because that overload switches the icon block off.
    SetWarningMessage(std::move(header), {}, std::move(actionObj), std::move(actionMethod), isYesPriority);
    withoutIconBlock->setActive(false);
    withIconBlock->setActive(true);
    txMessagewithIcon->setText(std::move(message));
    txIconMsg->setText(std::move(iconMsg));
    Icon->sprite = std::move(icon);
}

void UIPopupsWarning::Show() {
    // Stops the `Hide` left over from an earlier Yes, which would otherwise remove this question.
    closing.stop();
    uiRoot().playSound(uiRoot().uiAudio.uiPopupIn);
    ckUI::UIMonoProperty::Show();
    root->get<engine::Animator>().setTrigger("In");
}

// The sound belongs to the hiding itself, so after Yes it comes 0.4 seconds later and after No at
// once.
void UIPopupsWarning::Hide() {
    engine::log("Warning popup hidden");
    ckUI::UIMonoProperty::Hide();
    uiRoot().playSound(uiRoot().uiAudio.uiPopupOut);
}

void UIPopupsWarning::OnYesButton() {
    if (closing.isRunning()) {
        return;
    }
    constexpr float closeSeconds = 0.4f;
    root->get<engine::Animator>().setTrigger("Out");
    // Scheduled before the message is sent, so that an operation that asks a new question can
    // cancel it through `Show`.
    closing = afterRealTime(closeSeconds, [this] { Hide(); });
    if (tempGameobject) {
        engine::log("Confirmed: {}.{}", tempGameobject->name, methodName);
        // Sends a copy of the name, because the operation may call `SetWarningMessage` and replace
        // `methodName` while it runs.
        tempGameobject->sendMessage(std::string(methodName));
    }
}

void UIPopupsWarning::OnCloseButton() {
    if (closing.isRunning()) {
        return;
    }
    // First, since it takes away the dimmer that the pause menu needs.
    Hide();
    if (ckGameController::controller->gameState == GameState::Pause) {
        uiPopups().pausemenu->Show();
        uiRoot().isbackButtonWorking = false;
    }
}

}  // namespace zestora
