#pragma once

#include "core/kitchen_scene/kitchen_controller.h"

namespace engine {
class Skeleton;
}

namespace zestora {

/// Also the layout of the new Southern kitchen.
class ckNorthernKitchenController : public ckKitchenControllerBase {
public:
    static void describe(formats::Fields<ckNorthernKitchenController>& field);

    Objects choppingStoragePot;
    Objects tandoorStationSpcae;
};

/// The festival kitchen has the Northern layout.
class ckHoliKitchenController final : public ckNorthernKitchenController {};

class ckSouthernKitchenController final : public ckKitchenControllerBase {
public:
    static void describe(formats::Fields<ckSouthernKitchenController>& field);

    Objects tawaStoragePot;
};

class ckCoastalKitchenController final : public ckKitchenControllerBase {
public:
    static void describe(formats::Fields<ckCoastalKitchenController>& field);

    Objects dippingStoragePot;
    Objects tawaStationSpcae;
    Objects specialRawItemSpace;  ///< salad, then rice
    Objects soupObjectReference;  ///< crab, then prawn
    std::vector<engine::Ref<engine::Skeleton>> aquariumAnimObj;
    std::vector<std::string> aquariumAnim;  ///< a skeleton for each step of the aquarium

    void SetUpgradedKitchen_() override;
};

class ckIndoChinakitchenController final : public ckKitchenControllerBase {
public:
    static void describe(formats::Fields<ckIndoChinakitchenController>& field);

    Objects tawaStationSpcae;
    Objects momoObjectReference;  ///< chicken, then veg
};

}  // namespace zestora
