#pragma once

#include "core/game/views.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zestora {

/// The currency bar over the menus.
class WorldMapHud final : public ckUI::UIProperty {
public:
    static void describe(formats::Fields<WorldMapHud>& field);

    engine::Ref<engine::Object> coinRoot;
    engine::Ref<engine::Object> gemRoot;
    engine::Ref<engine::Object> supplyRoot;

    // Where flying rewards land.
    engine::Ref<engine::Object> coinRef;
    engine::Ref<engine::Object> coinImage;
    engine::Ref<engine::Object> gemImage;
    engine::Ref<engine::Object> supplyImage;
    engine::Ref<engine::Object> powerUpCollectRef;

    engine::Ref<engine::Object> gemVideoRoot;
    engine::Ref<engine::Object> gemVideoImage;
    engine::Ref<engine::Text> dailyGemFeatureText;

    engine::Ref<engine::Text> txCoins;
    engine::Ref<engine::Text> txGems;
    engine::Ref<engine::Text> txSupplies;
    engine::Ref<engine::Text> txCoinsClone;  ///< each clone is its value's drop shadow
    engine::Ref<engine::Text> txGemsClone;
    engine::Ref<engine::Text> txSuppliesClone;
    engine::Ref<engine::Text> txTimeSupplyReplnish;

    // The plus buttons, and the groups' own.
    engine::Ref<engine::Button> btnCoin;
    engine::Ref<engine::Button> btnGem;
    engine::Ref<engine::Button> btnSupply;
    engine::Ref<engine::Button> coinBtn;
    engine::Ref<engine::Button> gemBtn;
    engine::Ref<engine::Button> supplyBtn;
    engine::Ref<engine::Button> mainSupplyBtn;

    engine::Ref<engine::Object> simpleSupplyIcon;
    engine::Ref<engine::Object> upgradedSupplyIcon;
    engine::Ref<engine::Object> unlimitedSupplyIcon;

    /// Supplies are unlimited, so they show as a sign and have no value.
    void SetValues(int coins, int gems) const;
    /// Pulses a group, if the bar is showing.
    void PlayAnimation(const engine::Ref<engine::Object>& tRoot) const;
    void enableHudButns(bool isactive) const;
    void enablePlusButtons(bool on) const;

    /// The menus' arrangement: coins at x -155, gems and supplies beside them.
    void showAllGroups() const;
    /// The result screen's: only the coins, out of its way at x -310.
    void showCoinsOnly() const;
};

}  // namespace zestora
