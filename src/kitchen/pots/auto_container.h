#pragma once

#include "kitchen/pots/container_base.h"

namespace zestora {

/// A pot for one portion of rice or noodles, shown by its child "item".
class ckAutoContainer final : public ckContainerBase {
public:
    static void describe(formats::Fields<ckAutoContainer>& field);

    bool isEmpty = true;
    int processID = 0;

    void InitWithItem();
    void ResetItem() override;

    /// Uses the portion on held dishes and hands them straight back.
    void SetItem(const Dishes& iTem);
};

}  // namespace zestora
