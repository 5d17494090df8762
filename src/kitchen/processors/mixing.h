#pragma once

#include "kitchen/processors/processor.h"

namespace zestora {

/// Mixes a batch with Manchurian or Schezwan within the tap, and hands it back.
class ckMixing final : public Processor {
public:
    static inline engine::Ref<ckMixing> refScript;  ///< the last one made
    static std::string RawName() { return refScript ? refScript->rawItemname : ""; }

    void SetItem(const Dishes& iTem);

private:
    void onCreate() override { refScript = this; }
};

}  // namespace zestora
