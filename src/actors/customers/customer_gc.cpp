/*
 * Reparents hidden customers and destroys them together, skipping references that have gone empty
 * since.
 */
#include "actors/customers/customer_gc.h"

#include "engine/engine.h"

namespace zestora {

ENGINE_COMPONENT(ckCustomerGC);

void ckCustomerGC::GC_Customer(engine::Object& customer) {
    customer.setParent(gcCustomer->object());
    customer.setActive(false);
    gcCustomer->garbage.emplace_back(customer);
}

void ckCustomerGC::Recycle() {
    // The list is emptied before destroying, so a customer parked meanwhile stays for the next
    // pass.
    for (const auto& customer : std::exchange(garbage, {})) {
        if (customer) {
            customer->destroyNow();
        }
    }
}

}  // namespace zestora
