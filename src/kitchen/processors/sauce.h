#pragma once

#include "kitchen/processors/processor.h"

namespace zestora {

/// Sauces a dish within the tap. It comes back as half of an ordered combo or, if momos, ready to serve as a drink.
class ckSauce final : public Processor {
public:
    void SetItem(const Dishes& iTem);
};

}  // namespace zestora
