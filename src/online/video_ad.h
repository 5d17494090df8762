#pragma once

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace zestora {

/// A panel that counts from 10 down to 0, and hides a second later.
class UIVideoAd final : public engine::Component {
public:
    static void describe(formats::Fields<UIVideoAd>& field);
    static void expose(engine::Operations<UIVideoAd>& operation);

    void Show();
    void Hide();

private:
    engine::Routine countDown();

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Text> txCount;
};

}  // namespace zestora
