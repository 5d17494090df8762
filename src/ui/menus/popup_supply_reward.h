#pragma once

#include "ui/menus/popup_info.h"

namespace zestora {

/// A yes-or-no dialog about a reward. Each answer may send an operation to an object that the scene names.
class UIPopupSupplyReward final : public ckUI::UIMonoProperty {
public:
    static void describe(formats::Fields<UIPopupSupplyReward>& field);
    static void expose(engine::Operations<UIPopupSupplyReward>& operation);

    engine::Ref<engine::Text> txokbtn;  ///< a button labelled "OK" only closes
    engine::Ref<engine::Object> yesObj;
    engine::Ref<engine::Object> noObj;
    std::string yesMethodName;
    std::string noMethodName;
    bool isBackPanelOn = false;  ///< the dimmer is this popup's to switch off

    void Show() override;
    void ShowInfo(std::string header, std::string msg);
    engine::Sprite GetIconSprite(UIDailyBonusType currncy) const;
    void OnOkButton();
    void OnCloseButton();

private:
    engine::Ref<engine::Text> txHeader;
    engine::Ref<engine::Text> txMessage;
    engine::Sprite spDimaond;
    engine::Sprite spCoins;
    engine::Sprite spSupply;
};

}  // namespace zestora
