#pragma once

#include "engine/base/color.h"
#include "engine/draw/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Skeleton;
class Text;
}  // namespace engine

namespace zestora {

/// One of the daily reward's six cards.
class RewardCard final : public engine::Component {
public:
    static void describe(formats::Fields<RewardCard>& field);

    std::string rewardName;
    engine::Ref<engine::Button> rewardPot;
    engine::Ref<engine::Image> RewardIcon;
    engine::Ref<engine::Object> vfxpanel;  ///< marks the card that was picked

    /// Face down, not tappable and without an amount.
    void reset();
    /// Turns it face up; the details follow when the face shows.
    void open();
    void close();
    bool isOpen() const;
    void showAmount(int amount, const engine::Sprite& icon, engine::Color labelColor) const;

private:
    void showDetails();

    engine::Ref<engine::Skeleton> rewardAnim;
    engine::Ref<engine::Object> rewardDetailGO;
    engine::Ref<engine::Image> rewardAmountLable;
    engine::Ref<engine::Text> RewardText;
};

}  // namespace zestora
