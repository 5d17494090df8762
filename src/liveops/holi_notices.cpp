/*
 * Registers the festival's three notice popups with the engine and publishes their operations
 * under string names, by which they can be called. Showing, the dimmer and the delayed exit are
 * inherited from HoliPopup. Only StreakLostPopup has an action of its own, which clears the streak
 * through the level screen.
 */
#include "liveops/holi_notices.h"

#include "liveops/holi_level.h"

namespace zestora {

ENGINE_COMPONENT(HoliEventWarningPopup);
ENGINE_COMPONENT(HoliInfoPopup);
ENGINE_COMPONENT(StreakLostPopup);

void HoliEventWarningPopup::describe(formats::Fields<HoliEventWarningPopup>& field) {
    field.base<UIBaseProperty>();
}

void HoliEventWarningPopup::expose(engine::Operations<HoliEventWarningPopup>& operation) {
    operation.base<UIBaseProperty>();
    operation("OnShow", &HoliEventWarningPopup::OnShow);
    operation("OnHide", &HoliEventWarningPopup::OnHide);
}

void HoliInfoPopup::describe(formats::Fields<HoliInfoPopup>& field) {
    field.base<UIMonoProperty>();
}

void HoliInfoPopup::expose(engine::Operations<HoliInfoPopup>& operation) {
    operation.base<UIMonoProperty>();
    operation("OnSettingsButton", &HoliInfoPopup::OnSettingsButton);
    operation("OnHide", &HoliInfoPopup::OnHide);
}

void StreakLostPopup::describe(formats::Fields<StreakLostPopup>& field) {
    field.base<UIBaseProperty>();
}

void StreakLostPopup::expose(engine::Operations<StreakLostPopup>& operation) {
    operation.base<UIBaseProperty>();
    operation("OnShow", &StreakLostPopup::OnShow);
    operation("OnHide", &StreakLostPopup::OnHide);
    operation("StartOver", &StreakLostPopup::StartOver);
}

// Hides at once, without the "Out" animation and its 0.4 s wait. The progress is cleared before
// Show(), whose delayed refresh must find no won levels.
void StreakLostPopup::StartOver() {
    Hide();
    uiRoot().holiLevelSelect->StartOver();
    uiRoot().holiLevelSelect->Show();
}

}  // namespace zestora
