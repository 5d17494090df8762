#pragma once

#include "engine/draw/sprite.h"
#include "ui/framework/base_property.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zestora {

/// Explains a power-up, or invites the player to earn it with a video.
class UIPowerUpInfo final : public UIBaseProperty {
public:
    /// The `type` that only explains; any other invites.
    static constexpr int explanation = 1;

    static void describe(formats::Fields<UIPowerUpInfo>& field);
    static void expose(engine::Operations<UIPowerUpInfo>& operation);

    void SetPowerUpData(int type, std::string name, std::string cardType, std::string advantages,
                        const engine::Sprite& icon);
    void OnCloseButton();
    void OnGoToPowerUp();

private:
    engine::Ref<engine::Text> txHeader;
    engine::Ref<engine::Text> txMessage;
    engine::Ref<engine::Text> txButton;
    engine::Ref<engine::Text> txName;
    engine::Ref<engine::Text> txType;
    engine::Ref<engine::Text> txAdvantages;
    engine::Ref<engine::Image> imIcon;
    int currentType = explanation;
};

}  // namespace zestora
