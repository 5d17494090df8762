#pragma once

#include "ui/framework/base_property.h"

namespace zestora {

/// The store screen.
class ckIAPData final : public UIBaseProperty {
public:
};

}  // namespace zestora
