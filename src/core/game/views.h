#pragma once

#include "engine/scene/component.h"

/// The bases of views and popups. Showing and hiding take effect at once.
namespace zestora::ckUI {

class IProperty {
public:
    virtual ~IProperty() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// A plain view, held as a field of a component: it switches its root on and off.
class UIProperty : public IProperty {
public:
    static void describe(formats::Fields<UIProperty>& field);

    void Show() override;
    void Hide() override;

    engine::Ref<engine::Object> root;
};

/// A modal popup outside the navigation stack, shown over the shared dimmer. Exposes `Show` and `Hide`.
class UIMonoProperty : public engine::Component, public IProperty {
public:
    static void describe(formats::Fields<UIMonoProperty>& field);
    static void expose(engine::Operations<UIMonoProperty>& operation);

    void Show() override;
    void Hide() override;

    engine::Ref<engine::Object> root;
};

}  // namespace zestora::ckUI
