/*
 * Shows a short notice with sound and takes it down again by itself. Show switches the root on and
 * schedules Hide, which can also be called directly through the exposed operations.
 */
#include "online/cloud_toast.h"

#include "core/game/run_long.h"
#include "engine/anim/animator.h"

namespace zestora {
namespace {

constexpr float showSeconds = 2;

}  // namespace

ENGINE_COMPONENT(cloudToastScript);

void cloudToastScript::describe(formats::Fields<cloudToastScript>& field) {
    field("root", &cloudToastScript::root);
    field("sounds", &cloudToastScript::sounds);
}

void cloudToastScript::expose(engine::Operations<cloudToastScript>& operation) {
    operation("Show", &cloudToastScript::Show);
    operation("Hide", &cloudToastScript::Hide);
}

void cloudToastScript::onCreate() {
    becomeRunLong(*this, instance);
}

void cloudToastScript::Show() {
    root->setActive(true);
    root->get<engine::Animator>().setTrigger("In");
    sounds.play(sounds.popupIn);
    // Scheduled on this component and not on the root, which Hide switches off.
    invoke(&cloudToastScript::Hide, showSeconds);
}

void cloudToastScript::Hide() {
    root->setActive(false);
    sounds.play(sounds.popupOut);
}

}  // namespace zestora
