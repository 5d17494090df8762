#pragma once

#include "ui/framework/base_property.h"

namespace zestora {

/// The credits, which roll over the settings without entering the navigation stack.
class UICredits final : public UIBaseProperty {
public:
    static void describe(formats::Fields<UICredits>& field);
    static void expose(engine::Operations<UICredits>& operation);

    void Show() override;
    /// The back key.
    void Hide() override;
    void OnClose();

private:
    void update() override;
    void close();

    engine::Ref<engine::Object> content;
    float speed = 60;  ///< canvas units a second
    float yUpper = 900;
    float yLower = -200;
    bool isactive = false;
};

}  // namespace zestora
