/*
 * Turns taps on empty floor into destinations for the path agent of the same object. The agent's
 * own signals, not the tap, then switch the animation and the sign.
 */
#include "engine/anim/skeleton.h"
#include "engine/draw/camera.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/space/path_agent.h"
#include "engine/ui/pointer.h"

namespace zestora {

/// The walker of the scene "Workbench": goes wherever the floor is tapped, and shows a sign on arrival.
class WalkToTap final : public engine::Component {
public:
    static void describe(formats::Fields<WalkToTap>& field) { field("arrivedSign", &WalkToTap::arrivedSign); }

private:
    void onEnable() override {
        auto& agent = object().get<engine::PathAgent>();
        // The sign goes away again as soon as a new walk starts, so it stands only between an
        // arrival and the next start.
        listen(agent.started, [this] { show("Tamsi_FrontRunAnim", false); });
        listen(agent.arrived, [this] { show("Tamsi_IdleAnim", true); });
    }

    void update() override {
        const engine::Input& input = engine::input();
        // A press with an object under the pointer is ignored here, so tapping that object starts
        // no walk.
        if (input.wasPressed() && !engine::objectAt(input.pointer())) {
            object().get<engine::PathAgent>().setDestination(engine::Camera::main()->screenToWorld(input.pointer()));
        }
    }

    void show(const char* animation, bool hasArrived) {
        object().get<engine::Skeleton>().setAnimation(animation, true);
        arrivedSign->setActive(hasArrived);
    }

    engine::Ref<engine::Object> arrivedSign;
};

ENGINE_COMPONENT(WalkToTap);

}  // namespace zestora
