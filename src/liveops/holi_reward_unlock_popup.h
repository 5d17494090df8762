#pragma once

#include "liveops/holi_popup.h"

namespace engine {
class Skeleton;
class Text;
}  // namespace engine

namespace zestora {

/// Unwraps the festival gift that is due, and pays it once.
class HoliRewardUnlockPopup final : public HoliPopup<ckUI::UIMonoProperty> {
public:
    static void describe(formats::Fields<HoliRewardUnlockPopup>& field);
    static void expose(engine::Operations<HoliRewardUnlockPopup>& operation);

    void OnShow();
    void OnHide() { HoliPopup::OnHide(); }
    void ClaimButton();

private:
    engine::Routine unwrap(std::size_t giftIndex);

    engine::Ref<engine::Skeleton> giftGraphics;
    std::vector<std::string> giftAnims;  ///< a clip for each gift
    engine::Ref<engine::Object> rewardUnlockVfx;
    engine::Ref<engine::Object> reward1;  ///< coins
    engine::Ref<engine::Object> reward2;  ///< coins and supplies
    std::vector<engine::Ref<engine::Text>> coinTexts;
    engine::Ref<engine::Text> supplyText;
    engine::Ref<engine::Object> claimButton;
    // Where the flights start: the coins of `reward1`, and the coins and the supplies of `reward2`.
    engine::Ref<engine::Object> pos1;
    engine::Ref<engine::Object> pos2;
    engine::Ref<engine::Object> pos3;
    engine::RoutineHandle unwrapping;
};

}  // namespace zestora
