#pragma once

#include "core/game/views.h"

namespace zestora {

/// A test popup that stands in for an ad: the tester chooses how it ends.
class DummyAdController final : public ckUI::UIMonoProperty {
public:
    static void expose(engine::Operations<DummyAdController>& operation);

    void Show() override;
    void AdSuccess();
    void AdFailed();
};

}  // namespace zestora
