/*
 * Closes a popup about a power-up's remaining time, either on request or after a video once tempt1
 * has come down to zero ticks or less.
 */
#include "ui/menus/power_up_reduce_time.h"

#include "ui/menus/popup_closing.h"
#include "ui/menus/timed_powerup_slot.h"

namespace zestora {

ENGINE_COMPONENT(UIPowerUpReduceTime);

void UIPowerUpReduceTime::expose(engine::Operations<UIPowerUpReduceTime>& operation) {
    operation.base<UIBaseProperty>();
    operation("OnClose", &UIPowerUpReduceTime::OnClose);
    operation("OnHide", &UIPowerUpReduceTime::OnClose);
    operation("OnVideoAdsFinish", &UIPowerUpReduceTime::OnVideoAdsFinish);
}

// Forgets the power-up before the base class hides the popup, so no id is left over from this
// showing.
void UIPowerUpReduceTime::Hide() {
    tempId = 0;
    UIBaseProperty::Hide();
}

void UIPowerUpReduceTime::OnClose() {
    closeWithAnimation(*this);
}

void UIPowerUpReduceTime::OnVideoAdsFinish() {
    if (isTimerZero()) {
        OnClose();
    }
}

std::string UIPowerUpReduceTime::ReturnStringfromTimeSpan(formats::TimeSpan t) {
    return UIPowerupSlot::ReturnStringfromTimeSpan(t);
}

}  // namespace zestora
