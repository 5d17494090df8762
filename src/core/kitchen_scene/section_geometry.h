#pragma once

#include "core/kitchen_scene/kitchen_controller.h"
#include "engine/scene/object.h"

namespace zestora {

/// The root of a kitchen. When it starts it prepares the player's records and the catalogue, and takes in the chef.
class ckSectionGeomatry final : public engine::Component {
public:
    static void describe(formats::Fields<ckSectionGeomatry>& field);

    static inline engine::Ref<ckSectionGeomatry> geomatry;
    static void Init();

    engine::Ref<ckKitchenControllerBase> kitchenController;
    engine::Ref<engine::Object> playerParent;
    engine::Ref<engine::Object> playerTarget;
    engine::Ref<engine::Object> navMapObj;

    /// The first component of a kind on the kitchen's station objects; empty when there is none.
    template <class T>
    engine::Ref<T> GetObjectByType() const {
        for (const auto& station : kitchenController->stationObject) {
            if (auto found = station->template find<T>()) {
                return found;
            }
        }
        return {};
    }

    /// Takes the decor's costs and patience from the remote configuration.
    void UpdateDecoreDataRemote();
    /// Takes the decor's costs from a downloaded file, if there is one.
    void getUpdatedDecordata();
    void LoadingComplete();

private:
    void onCreate() override;
    void start() override;
    void ReportCuisineIntrduction();
    void TrackInPlayer();
    void LoadMarket();
    void AcvtiveNavMap();
};

}  // namespace zestora
