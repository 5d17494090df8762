#pragma once

#include "formats/date_time.h"
#include "ui/framework/base_property.h"

namespace zestora {

/// Shows a power-up that is still being prepared.
class UIPowerUpReduceTime final : public UIBaseProperty {
public:
    static void expose(engine::Operations<UIPowerUpReduceTime>& operation);

    int tempId = 0;            ///< the power-up in question
    formats::TimeSpan tempt1;  ///< its time left

    void Hide() override;
    void OnClose();
    /// Closes the popup if no time is left.
    void OnVideoAdsFinish();
    bool isTimerZero() const { return tempt1.ticks <= 0; }

    static std::string ReturnStringfromTimeSpan(formats::TimeSpan t);
    static std::string GetPowerUpbyID() { return "NONE"; }
    static int GetDiamondCostforDeliverNow() { return 0; }
};

}  // namespace zestora
