/*
 * Switches a view's root object on and off. The modal variant also asks for the shared dimmer
 * before its root appears and releases it before its root goes, so a popup's Show is meant to be
 * followed by its Hide.
 */
#include "core/game/views.h"

#include "core/ports/screens.h"
#include "engine/scene/object.h"

namespace zestora::ckUI {

void UIProperty::describe(formats::Fields<UIProperty>& field) {
    field("root", &UIProperty::root);
}

void UIProperty::Show() {
    root->setActive(true);
}

void UIProperty::Hide() {
    root->setActive(false);
}

void UIMonoProperty::describe(formats::Fields<UIMonoProperty>& field) {
    field("root", &UIMonoProperty::root);
}

void UIMonoProperty::expose(engine::Operations<UIMonoProperty>& operation) {
    operation("Show", &UIMonoProperty::Show);
    operation("Hide", &UIMonoProperty::Hide);
}

void UIMonoProperty::Show() {
    ports::screens().showDimmer();
    root->setActive(true);
}

void UIMonoProperty::Hide() {
    ports::screens().releaseDimmer();
    root->setActive(false);
}

}  // namespace zestora::ckUI
