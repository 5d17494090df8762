/*
 * Plays the test popup's entry animation and turns its two buttons' outcomes into the ad result
 * that ThirdPartyController receives.
 */
#include "online/dummy_ad_controller.h"

#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "online/third_party_controller.h"

namespace zestora {

ENGINE_COMPONENT(DummyAdController);

void DummyAdController::expose(engine::Operations<DummyAdController>& operation) {
    operation.base<UIMonoProperty>();
    operation("AdSuccess", &DummyAdController::AdSuccess);
    operation("AdFailed", &DummyAdController::AdFailed);
}

void DummyAdController::Show() {
    UIMonoProperty::Show();
    root->get<engine::Animator>().setTrigger("In");
}

void DummyAdController::AdSuccess() {
    // The popup is told to hide before the result goes out, so code run by the callback finds that
    // already done.
    Hide();
    ThirdPartyController::Instance()->DummyAdCallback(ThirdPartyController::dummyAdWatched);
}

void DummyAdController::AdFailed() {
    Hide();
    ThirdPartyController::Instance()->DummyAdCallback(ThirdPartyController::dummyAdFailed);
}

}  // namespace zestora
