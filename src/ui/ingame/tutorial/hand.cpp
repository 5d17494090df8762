/*
 * Keeps a hand on the object it was last given, following its position in lateUpdate and showing
 * only while that object is active.
 */
#include "ui/ingame/tutorial/hand.h"

#include "engine/scene/object.h"

namespace zestora {

ENGINE_COMPONENT(UIhand);

void UIhand::describe(formats::Fields<UIhand>& field) {
    field("root", &UIhand::root);
    field("objHand", &UIhand::objHand);
}

void UIhand::expose(engine::Operations<UIhand>& operation) {
    operation("Disablehand", &UIhand::Disablehand);
}

void UIhand::SetHandObject(engine::Ref<engine::Object> ref) {
    // `ref` is moved from here, so the lines below must read `target`, which must not be empty.
    target = std::move(ref);
    root->setActive(true);
    objHand->setPosition(target->position());
}

void UIhand::Disablehand() {
    target = nullptr;
    root->setActive(false);
}

void UIhand::lateUpdate() {
    if (target) {
        objHand->setPosition(target->position());
        objHand->setActive(target->isActiveInHierarchy());
    }
}

}  // namespace zestora
