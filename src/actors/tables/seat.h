#pragma once

#include "engine/scene/component.h"

namespace zestora {

class ckCustomer;
class ckCustomerLocation;

/// One place at the counter. It stays taken until its customer has left unserved or the coins have been collected.
class ckSeat final : public engine::Component {
public:
    static void describe(formats::Fields<ckSeat>& field);

    engine::Ref<ckCustomerLocation> location;
    bool isSeatAvailable = true;
    engine::Ref<ckCustomer> tCustomer;

    /// Also clears the table's takings, but leaves `isSeatAvailable` alone.
    void SetCustomer(engine::Ref<ckCustomer> customer);
    engine::Ref<ckCustomer> getCustomer() const { return tCustomer; }

    /// Frees the seat during play and raises `Events::onCustomerDisappear`.
    void vacate();

private:
    void onEnable() override;
    void clear();
};

}  // namespace zestora
