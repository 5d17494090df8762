#pragma once

#include "liveops/holi_popup.h"
#include "ui/framework/base_property.h"

namespace zestora {

/// Says which level opens the festival.
class HoliEventWarningPopup final : public HoliPopup<UIBaseProperty> {
public:
    static void describe(formats::Fields<HoliEventWarningPopup>& field);
    static void expose(engine::Operations<HoliEventWarningPopup>& operation);

    void OnShow() { Show(); }
    void OnHide() { HoliPopup::OnHide(); }
};

/// Explains the festival.
class HoliInfoPopup final : public HoliPopup<ckUI::UIMonoProperty> {
public:
    static void describe(formats::Fields<HoliInfoPopup>& field);
    static void expose(engine::Operations<HoliInfoPopup>& operation);

    void OnSettingsButton() { Show(); }
    void OnHide() { HoliPopup::OnHide(); }
};

/// Offers to start over after a lost level. Closing it keeps the won ones.
class StreakLostPopup final : public HoliPopup<UIBaseProperty> {
public:
    static void describe(formats::Fields<StreakLostPopup>& field);
    static void expose(engine::Operations<StreakLostPopup>& operation);

    void OnShow() { Show(); }
    void OnHide() { HoliPopup::OnHide(); }
    void StartOver();
};

}  // namespace zestora
