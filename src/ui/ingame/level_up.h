#pragma once

#include "core/game/views.h"

namespace engine {
class Text;
}

namespace zestora {

/// Announces the rewards of an experience level; it credits nothing. No flow opens it.
class UILevelUP final : public ckUI::UIMonoProperty {
public:
    static void describe(formats::Fields<UILevelUP>& field);
    static void expose(engine::Operations<UILevelUP>& operation);

    UILevelUP& SetInfo(int coin, int diamond, std::string cusine);
    /// Shows that many of the three rewards.
    UILevelUP& Reward(int total);
    void Show() override;
    void OnClose();

private:
    std::vector<engine::Ref<engine::Object>> rewardObjects;  ///< coins fly from the first
    engine::Ref<engine::Text> coinRewardText;
    engine::Ref<engine::Text> diamondRewardText;
    engine::Ref<engine::Text> cusineText;
    engine::Ref<engine::Text> headerText;
};

}  // namespace zestora
