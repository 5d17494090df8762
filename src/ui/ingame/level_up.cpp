/*
 * Fills and plays the level-up popup. SetInfo and Reward return the popup itself, so a caller can
 * chain them and then call Show, which plays the entrance and sends coins flying to the HUD.
 * OnClose plays the exit and removes the shared dimmer.
 */
#include "ui/ingame/level_up.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/common.h"

namespace zestora {

ENGINE_COMPONENT(UILevelUP);

void UILevelUP::describe(formats::Fields<UILevelUP>& field) {
    field.base<ckUI::UIMonoProperty>();
    field("rewardObjects", &UILevelUP::rewardObjects);
    field("coinRewardText", &UILevelUP::coinRewardText);
    field("diamondRewardText", &UILevelUP::diamondRewardText);
    field("cusineText", &UILevelUP::cusineText);
    field("headerText", &UILevelUP::headerText);
}

void UILevelUP::expose(engine::Operations<UILevelUP>& operation) {
    operation.base<ckUI::UIMonoProperty>();
    operation("OnClose", &UILevelUP::OnClose);
    operation("Reward", &UILevelUP::Reward);
}

UILevelUP& UILevelUP::SetInfo(int coin, int diamond, std::string cusine) {
    // The sound starts here and not in Show, so the popup should be shown straight after this
    // call.
    uiRoot().playSound(uiRoot().uiAudio.uiRewardShow);
    headerText->setText("YOU HAVE REACHED XP LEVEL 1");
    coinRewardText->setText(std::to_string(coin));
    diamondRewardText->setText(std::to_string(diamond));
    cusineText->setText(std::move(cusine));
    return *this;
}

UILevelUP& UILevelUP::Reward(int total) {
    for (int index = 0; const auto& reward : rewardObjects) {
        // With a total of 2, the objects at indices 0 and 1 are shown and later ones hidden; zero
        // hides them all.
        reward->setActive(index++ < total);
    }
    return *this;
}

void UILevelUP::Show() {
    UIMonoProperty::Show();
    ingame::trigger(root, "In");
    // The flight is display only and needs at least one reward object, since at(0) throws on an
    // empty list.
    uiRoot().PlayCoinToHUD(rewardObjects.at(0)->position());
}

void UILevelUP::OnClose() {
    ingame::trigger(root, "Out");
    uiPopups().backPanel->setActive(false);
}

}  // namespace zestora
