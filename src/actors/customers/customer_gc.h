#pragma once

#include "engine/scene/component.h"

namespace zestora {

/// Parks finished customers until the result screen opens.
class ckCustomerGC final : public engine::Component {
public:
    static inline engine::Ref<ckCustomerGC> gcCustomer;

    static void GC_Customer(engine::Object& customer);

    /// Destroys the parked customers.
    static void RecycleCustomer() { gcCustomer->Recycle(); }
    void Recycle();

private:
    void onCreate() override { gcCustomer = this; }

    std::vector<engine::Ref<engine::Object>> garbage;
};

}  // namespace zestora
