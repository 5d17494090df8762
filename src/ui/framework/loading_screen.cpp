/*
 * Binds the loading panel's objects to the scene and switches its play object with a "Pop"
 * animation.
 */
#include "ui/framework/loading_screen.h"

#include "engine/anim/animator.h"
#include "engine/scene/object.h"

namespace zestora {

void UILoadingScreen::describe(formats::Fields<UILoadingScreen>& field) {
    field.base<ckUI::UIProperty>();
    field("playObject", &UILoadingScreen::playObject);
    field("chef", &UILoadingScreen::chef);
    field("logo", &UILoadingScreen::logo);
}

void UILoadingScreen::EnablePlay(bool say) {
    playObject->setActive(say);
    // Triggered after `setActive`, so a play object being shown is already active.
    playObject->get<engine::Animator>().setTrigger("Pop");
}

}  // namespace zestora
