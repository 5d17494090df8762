#include "ui/framework/base_property.h"

#include "engine/anim/animator.h"
#include "engine/scene/object.h"
#include "ui/framework/ui_root.h"

namespace zestora {

ENGINE_COMPONENT(UIBaseProperty);

namespace {

void animateIn(const engine::Ref<engine::Object>& object) {
    if (const auto animator = object ? object->find<engine::Animator>() : nullptr) {
        animator->setTrigger("In");
    }
}

}  // namespace

void UIBaseProperty::describe(formats::Fields<UIBaseProperty>& field) {
    field("root", &UIBaseProperty::root);
    field("animatorRoot", &UIBaseProperty::animatorRoot);
}

void UIBaseProperty::expose(engine::Operations<UIBaseProperty>& operation) {
    operation("Show", &UIBaseProperty::Show);
    operation("Hide", &UIBaseProperty::Hide);
    operation("HideRoot", &UIBaseProperty::HideRoot);
    operation("ShowRoot", &UIBaseProperty::ShowRoot);
    operation("DeactivateRoot", &UIBaseProperty::DeactivateRoot);
}

void UIBaseProperty::Show() {
    root->setActive(true);
    animateIn(root);
    uiRoot().AddNavigations(object());
    uiRoot().playSound(uiRoot().uiAudio.uiPopupIn);
}

void UIBaseProperty::Hide() {
    DeactivateRoot();
    uiRoot().navigations.RemoveThisAndOpenLastPopUp();
}

void UIBaseProperty::HideRoot() {
    uiPopups().backPanel->setActive(false);
    DeactivateRoot();
}

void UIBaseProperty::ShowRoot() {
    root->setActive(true);
    animateIn(animatorRoot);
    uiRoot().playSound(uiRoot().uiAudio.uiPopupIn);
}

void UIBaseProperty::DeactivateRoot() {
    root->setActive(false);
}

}  // namespace zestora
