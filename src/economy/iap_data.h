#pragma once

#include "ui/framework/base_property.h"

namespace zestora {

/// The store screen.
class ckIAPData final : public UIBaseProperty {
public:
    static inline engine::Ref<ckIAPData> iapDaTa;
    std::string previousName = "NA";  ///< analytics reports it as the source screen of supplies
};

}  // namespace zestora
