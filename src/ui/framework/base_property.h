#pragma once

#include "core/game/views.h"

namespace zestora {

/// A full screen or large popup that takes part in the navigation stack. It sits on an object that is always active,
/// which is what the stack holds and sends its messages to; `root` is the content that comes and goes.
/// Exposes all five operations. A subclass answers a message in its own way by exposing another member under that name.
class UIBaseProperty : public engine::Component, public ckUI::IProperty {
public:
    static void describe(formats::Fields<UIBaseProperty>& field);
    static void expose(engine::Operations<UIBaseProperty>& operation);

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> animatorRoot;  ///< its animator gets "In" when the screen is uncovered

    /// Shows the content, with "In" on its animator and the popup sound, and pushes the screen.
    void Show() override;
    /// Hides the content and pops the stack's top, whichever screen that is.
    void Hide() override;
    /// Another screen covers this one. Also hides the dimmer.
    virtual void HideRoot();
    /// This screen is the top again.
    virtual void ShowRoot();
    void DeactivateRoot();
};

}  // namespace zestora
