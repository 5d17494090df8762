#pragma once

#include "ui/framework/base_property.h"

namespace zestora {

/// The festival's map of seven levels.
class HoliUILevel final : public UIBaseProperty {
public:
    bool isHoliButtonActive = true;  ///< until the festival has ended
};

}  // namespace zestora
