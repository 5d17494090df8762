#pragma once

#include "ui/framework/base_property.h"

namespace zestora {

/// The festival's warning.
class HoliEventWarningPopup final : public UIBaseProperty {
public:
    void OnHide();
};

}  // namespace zestora
