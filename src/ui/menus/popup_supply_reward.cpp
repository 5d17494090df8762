/*
 * Runs a reward dialog whose answers may message other objects. The caller sets the texts with
 * `ShowInfo` and opens the dialog with `Show`. Both buttons go through `closeWithAnimation`, whose
 * false result means that `Hide` is already pending, so a quick second tap sends nothing.
 */
#include "ui/menus/popup_supply_reward.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "ui/menus/popup_closing.h"

namespace zestora {

ENGINE_COMPONENT(UIPopupSupplyReward);

void UIPopupSupplyReward::describe(formats::Fields<UIPopupSupplyReward>& field) {
    field.base<UIMonoProperty>();
    field("txHeader", &UIPopupSupplyReward::txHeader);
    field("txMessage", &UIPopupSupplyReward::txMessage);
    field("txokbtn", &UIPopupSupplyReward::txokbtn);
    field("spDimaond", &UIPopupSupplyReward::spDimaond);
    field("spCoins", &UIPopupSupplyReward::spCoins);
    field("spSupply", &UIPopupSupplyReward::spSupply);
    field("yesObj", &UIPopupSupplyReward::yesObj);
    field("noObj", &UIPopupSupplyReward::noObj);
    field("yesMethodName", &UIPopupSupplyReward::yesMethodName);
    field("noMethodName", &UIPopupSupplyReward::noMethodName);
    field("isBackPanelOn", &UIPopupSupplyReward::isBackPanelOn);
}

void UIPopupSupplyReward::expose(engine::Operations<UIPopupSupplyReward>& operation) {
    operation.base<UIMonoProperty>();
    operation("OnOkButton", &UIPopupSupplyReward::OnOkButton);
    operation("OnCloseButton", &UIPopupSupplyReward::OnCloseButton);
}

void UIPopupSupplyReward::Show() {
    // A `Hide` still pending from the last closing would hide the reopened dialog, and until then
    // would make both buttons ignore taps.
    cancelInvoke("Hide");
    UIMonoProperty::Show();
    root->get<engine::Animator>().setTrigger("In");
}

// Changes the texts only; the button label and the targets stay as they were.
void UIPopupSupplyReward::ShowInfo(std::string header, std::string msg) {
    txHeader->setText(std::move(header));
    txMessage->setText(std::move(msg));
}

engine::Sprite UIPopupSupplyReward::GetIconSprite(UIDailyBonusType currncy) const {
    switch (currncy) {
    case UIDailyBonusType::SUPPLIES: return spSupply;
    case UIDailyBonusType::COINS: return spCoins;
    case UIDailyBonusType::DIAMONDS: return spDimaond;
    }
    // Reached only by a value outside the three enumerators, which gets an empty sprite.
    return {};
}

void UIPopupSupplyReward::OnOkButton() {
    // The order matters: the dialog closes whatever the label says, and the label and target only
    // decide about the message.
    if (closeWithAnimation(*this) && txokbtn->text() != "OK" && yesObj) {
        yesObj->sendMessage(yesMethodName);
    }
}

void UIPopupSupplyReward::OnCloseButton() {
    if (!closeWithAnimation(*this)) {
        return;
    }
    if (noObj && !noMethodName.empty()) {
        noObj->sendMessage(noMethodName);
    }
    // Clears the flag as it reads it, so the panel is switched off once for each time the flag is
    // set.
    if (std::exchange(isBackPanelOn, false)) {
        uiPopups().backPanel->setActive(false);
    }
}

}  // namespace zestora
