#pragma once

#include "ui/framework/base_property.h"

namespace zestora {

/// The festival's level screen.
class HoliUILevel final : public UIBaseProperty {
public:
    bool isHoliButtonActive = true;  ///< until the event has ended
    bool isLevelLoose = false;
    bool isPlayUnlockAudio = false;
};

}  // namespace zestora
