/*
 * Shows and hides a screen's content and keeps the navigation stack in step. `Show` pushes and
 * `Hide` pops, while `HideRoot` and `ShowRoot` cover and uncover a screen that stays on the stack.
 * `expose` makes them reachable by name, which is how the stack's "ShowRoot" message arrives here.
 */
#include "ui/framework/base_property.h"

#include "engine/scene/object.h"
#include "ui/framework/ui_root.h"
#include "ui/ingame/common.h"

namespace zestora {

ENGINE_COMPONENT(UIBaseProperty);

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
    ingame::trigger(root, "In");
    uiRoot().AddNavigations(object());
    uiRoot().playSound(uiRoot().uiAudio.uiPopupIn);
}

void UIBaseProperty::Hide() {
    // Goes first, because the pop below may at once show the content of the screen underneath.
    DeactivateRoot();
    uiRoot().navigations.RemoveThisAndOpenLastPopUp();
}

void UIBaseProperty::HideRoot() {
    // A delayed close would otherwise pop the screen that has just covered this one.
    cancelInvoke("Hide");
    uiPopups().backPanel->setActive(false);
    DeactivateRoot();
}

void UIBaseProperty::ShowRoot() {
    root->setActive(true);
    ingame::trigger(animatorRoot, "In");
    uiRoot().playSound(uiRoot().uiAudio.uiPopupIn);
}

void UIBaseProperty::DeactivateRoot() {
    root->setActive(false);
}

}  // namespace zestora
