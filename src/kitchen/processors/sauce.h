#pragma once

#include "kitchen/processors/processor.h"

namespace zestora {

/// Sauces a dish within the tap. It comes back as half of an ordered combo or, if momos, ready to serve as a drink.
class ckSauce final : public Processor {
public:
    static inline engine::Ref<ckSauce> refScript;  ///< the last one made
    static std::string RawName() { return refScript ? refScript->rawItemname : ""; }

    void SetItem(const Dishes& iTem);

private:
    void onCreate() override { refScript = this; }
};

}  // namespace zestora
