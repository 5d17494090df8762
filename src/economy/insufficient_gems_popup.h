#pragma once

#include "ui/framework/base_property.h"

namespace zestora {

/// Says that gems are short.
class UIInsufficientGemsPopup final : public UIBaseProperty {
public:
    void OnHide();
};

}  // namespace zestora
