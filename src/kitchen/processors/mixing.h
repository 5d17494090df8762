#pragma once

#include "kitchen/processors/processor.h"

namespace zestora {

/// Mixes a batch with Manchurian or Schezwan within the tap, and hands it back.
class ckMixing final : public Processor {
public:
    void SetItem(const Dishes& iTem);
};

}  // namespace zestora
