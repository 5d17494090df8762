#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zestora {

/// One upgrade on offer in the market.
class UIUpgradeCard final : public engine::Component {
public:
    bool isInsufficentCoinsAddedViaVideos = false;
    void OnUpgradeButton();
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Text> txName;
    engine::Ref<engine::Button> btButton;
};

}  // namespace zestora
