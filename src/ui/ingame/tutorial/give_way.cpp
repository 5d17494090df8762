#include "engine/draw/camera.h"
#include "engine/draw/layer.h"
#include "engine/engine.h"
#include "engine/ui/pointer.h"
#include "ui/ingame/tutorial/tutorial.h"

namespace zestora {

/// Takes the tutorial overlay out of the way while a popup covers its target. A late answer from a service can open one
/// at any time, and under the overlay neither the popup nor the target could be pressed.
class TutorialGiveWay final : public engine::Component {
public:
    static void describe(formats::Fields<TutorialGiveWay>& field) { field("popupLayer", &TutorialGiveWay::popupLayer); }

private:
    void onCreate() override {
        tutorial = object().get<UItutorial>();
        opacity = object().get<engine::Opacity>();
    }

    void lateUpdate() override {
        opacity->blocksPresses = false;  // to see what lies beneath
        const bool givesWay = tutorial->root->isActiveSelf() && isTargetCovered();
        opacity->blocksPresses = !givesWay;
        opacity->alpha = givesWay ? 0 : 1;
    }

    bool isTargetCovered() const {
        const engine::Ref<engine::Object> target = tutorial->tempStationObj;
        if (!target) {
            return false;
        }
        const auto cover = engine::objectAt(engine::Camera::main()->worldToScreen({target->worldBox().centre(), 0}));
        const auto layer = cover ? cover->findInParents<engine::Layer>() : nullptr;
        return layer && layer->order >= popupLayer;
    }

    int popupLayer = 0;  ///< the lowest layer that popups and their dimmer use
    engine::Ref<UItutorial> tutorial;
    engine::Ref<engine::Opacity> opacity;
};

ENGINE_COMPONENT(TutorialGiveWay);

}  // namespace zestora
