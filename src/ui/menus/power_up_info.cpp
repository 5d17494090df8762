/*
 * Fills one popup for two uses, told apart by the type passed to SetPowerUpData, and handles its
 * buttons. That type is kept in currentType, so OnGoToPowerUp can tell later whether closing is
 * enough or the pre-level screen should also be asked for a video. SetPowerUpData therefore has to
 * run before the popup is used.
 */
#include "ui/menus/power_up_info.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/menus/popup_closing.h"
#include "ui/menus/pre_level_select.h"

namespace zestora {

ENGINE_COMPONENT(UIPowerUpInfo);

void UIPowerUpInfo::describe(formats::Fields<UIPowerUpInfo>& field) {
    field.base<UIBaseProperty>();
    field("txHeader", &UIPowerUpInfo::txHeader);
    field("txMessage", &UIPowerUpInfo::txMessage);
    field("txButton", &UIPowerUpInfo::txButton);
    field("txName", &UIPowerUpInfo::txName);
    field("txType", &UIPowerUpInfo::txType);
    field("txAdvantages", &UIPowerUpInfo::txAdvantages);
    field("imIcon", &UIPowerUpInfo::imIcon);
}

void UIPowerUpInfo::expose(engine::Operations<UIPowerUpInfo>& operation) {
    operation.base<UIBaseProperty>();
    operation("OnCloseButton", &UIPowerUpInfo::OnCloseButton);
    operation("OnGoToPowerUp", &UIPowerUpInfo::OnGoToPowerUp);
}

void UIPowerUpInfo::SetPowerUpData(int type, std::string name, std::string cardType, std::string advantages,
                                   const engine::Sprite& icon) {
    const bool explains = type == explanation;
    txHeader->setText(explains ? "POWERUP INFO" : "TRY POWERUP");
    txMessage->setText(explains ? "" : "WANT TO TRY WITH THIS POWERUP?");
    txButton->setText(explains ? "OK" : "GET");
    txName->setText(std::move(name));
    txType->setText(std::move(cardType));
    txAdvantages->setText(std::move(advantages));
    imIcon->sprite = icon;
    currentType = type;
}

void UIPowerUpInfo::OnCloseButton() {
    closeWithAnimation(*this);
}

void UIPowerUpInfo::OnGoToPowerUp() {
    // The close comes first in the test, so the popup closes for either type; the video request
    // follows when that call returns true and the type is not explanation.
    if (closeWithAnimation(*this) && currentType != explanation) {
        uiRoot().preLevelSelect->OnVideoAdRequested();
    }
}

}  // namespace zestora
