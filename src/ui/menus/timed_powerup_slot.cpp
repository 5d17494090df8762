/*
 * Switches the parts of a power-up slot between choosing, preparing, ready and selected. Equipping
 * starts the preparation; a gem purchase, the timer's end or a direct request finishes it through
 * one shared method. Equipping, finishing and deselecting restate the whole look through
 * `showOnly`, so they don't depend on what was visible before, while selecting and unselecting
 * flip just two parts.
 */
#include "ui/menus/timed_powerup_slot.h"

#include "engine/engine.h"

#include <algorithm>

namespace zestora {

ENGINE_COMPONENT(UIPowerupSlot);

void UIPowerupSlot::describe(formats::Fields<UIPowerupSlot>& field) {
    field("isSelected", &UIPowerupSlot::isSelected);
    field("selectCardDialog", &UIPowerupSlot::selectCardDialog);
    field("readyButton", &UIPowerupSlot::readyButton);
    field("Timer_", &UIPowerupSlot::Timer_);
    field("DeselectButton", &UIPowerupSlot::DeselectButton);
    field("videoAdButton", &UIPowerupSlot::videoAdButton);
    field("GemPurchaseButton", &UIPowerupSlot::GemPurchaseButton);
    field("PowerUpImage", &UIPowerupSlot::PowerUpImage);
    field("SelectedText", &UIPowerupSlot::SelectedText);
}

void UIPowerupSlot::expose(engine::Operations<UIPowerupSlot>& operation) {
    operation("OnEquipPowerUp", &UIPowerupSlot::OnEquipPowerUp);
    operation("OnReEquipPowerUp", &UIPowerupSlot::OnEquipPowerUp);
    operation("PreparePowerUp", &UIPowerupSlot::PreparePowerUp);
    operation("OnGemPurchase", &UIPowerupSlot::PreparePowerUp);
    operation("TimerDone", &UIPowerupSlot::PreparePowerUp);
    operation("OnReadyButton", &UIPowerupSlot::OnReadyButton);
    operation("UnselectPowerUp", &UIPowerupSlot::UnselectPowerUp);
    operation("OnDeselectPowerUp", &UIPowerupSlot::OnDeselectPowerUp);
}

void UIPowerupSlot::showOnly(std::initializer_list<Part> shown) {
    // A part missing from `shown` is switched off. A new part has to join this list too, or it
    // keeps whatever state it had.
    for (const Part& part : {selectCardDialog, readyButton, Timer_, DeselectButton, videoAdButton, GemPurchaseButton,
                             PowerUpImage, SelectedText}) {
        part->setActive(std::ranges::find(shown, part) != shown.end());
    }
}

void UIPowerupSlot::OnEquipPowerUp() {
    showOnly({PowerUpImage, videoAdButton, DeselectButton, Timer_});
    isCooking = true;
}

void UIPowerupSlot::PreparePowerUp() {
    showOnly({readyButton, PowerUpImage, DeselectButton});
    isCooking = false;
    isCooked = true;
}

void UIPowerupSlot::OnReadyButton() {
    SelectedText->setActive(true);
    readyButton->setActive(false);
}

void UIPowerupSlot::UnselectPowerUp() {
    // Without this check, a slot that is still empty or preparing would get its ready button.
    if (isSelected) {
        readyButton->setActive(true);
        SelectedText->setActive(false);
    }
}

void UIPowerupSlot::OnDeselectPowerUp() {
    showOnly({selectCardDialog});
    isCooking = false;
    isCooked = false;
}

std::string UIPowerupSlot::ReturnStringfromTimeSpan(formats::TimeSpan t) {
    // The largest unit above zero picks the pair, and what is smaller is cut, not rounded: 1 day,
    // 2 hours and 59 minutes give "01d02h", and 59 seconds give "00m59s".
    if (t.days() > 0) {
        return fmt::format("{:02}d{:02}h", t.days(), t.hours());
    }
    if (t.hours() > 0) {
        return fmt::format("{:02}h{:02}m", t.hours(), t.minutes());
    }
    return fmt::format("{:02}m{:02}s", t.minutes(), t.seconds());
}

}  // namespace zestora
