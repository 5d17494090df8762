/*
 * Writes the amounts on the currency bar, switches its buttons and arranges its groups. The
 * methods are const because they change the objects that the fields refer to, not the fields
 * themselves. showAllGroups and showCoinsOnly each set everything the other changes, so they can
 * be called in any order and repeatedly.
 */
#include "ui/ingame/world_map_hud.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/ingame/common.h"

namespace zestora {

namespace {
constexpr engine::Vec3 coinsInMenus{-155, 0, 0};
constexpr engine::Vec3 coinsOnResults{-310, 0, 0};
}  // namespace

// Each string is the key of its member, so a member can be renamed while its key stays the same.
void WorldMapHud::describe(formats::Fields<WorldMapHud>& field) {
    field.base<ckUI::UIProperty>();
    field("coinRoot", &WorldMapHud::coinRoot);
    field("gemRoot", &WorldMapHud::gemRoot);
    field("supplyRoot", &WorldMapHud::supplyRoot);
    field("coinRef", &WorldMapHud::coinRef);
    field("coinImage", &WorldMapHud::coinImage);
    field("gemImage", &WorldMapHud::gemImage);
    field("supplyImage", &WorldMapHud::supplyImage);
    field("powerUpCollectRef", &WorldMapHud::powerUpCollectRef);
    field("gemVideoRoot", &WorldMapHud::gemVideoRoot);
    field("gemVideoImage", &WorldMapHud::gemVideoImage);
    field("dailyGemFeatureText", &WorldMapHud::dailyGemFeatureText);
    field("txCoins", &WorldMapHud::txCoins);
    field("txGems", &WorldMapHud::txGems);
    field("txSupplies", &WorldMapHud::txSupplies);
    field("txCoinsClone", &WorldMapHud::txCoinsClone);
    field("txGemsClone", &WorldMapHud::txGemsClone);
    field("txSuppliesClone", &WorldMapHud::txSuppliesClone);
    field("txTimeSupplyReplnish", &WorldMapHud::txTimeSupplyReplnish);
    field("btnCoin", &WorldMapHud::btnCoin);
    field("btnGem", &WorldMapHud::btnGem);
    field("btnSupply", &WorldMapHud::btnSupply);
    field("coinBtn", &WorldMapHud::coinBtn);
    field("gemBtn", &WorldMapHud::gemBtn);
    field("supplyBtn", &WorldMapHud::supplyBtn);
    field("mainSupplyBtn", &WorldMapHud::mainSupplyBtn);
    field("simpleSupplyIcon", &WorldMapHud::simpleSupplyIcon);
    field("upgradedSupplyIcon", &WorldMapHud::upgradedSupplyIcon);
    field("unlimitedSupplyIcon", &WorldMapHud::unlimitedSupplyIcon);
}

void WorldMapHud::SetValues(int coins, int gems) const {
    txCoins->setText(std::to_string(coins));
    // Copied from the text just set, so that a shadow cannot differ from its value.
    txCoinsClone->setText(txCoins->text());
    txGems->setText(std::to_string(gems));
    txGemsClone->setText(txGems->text());

    txSupplies->setText("");
    txSuppliesClone->setText("");
    btnSupply->object().setActive(false);
    // Neither of the button switches below touches this button, so enabling the bar again leaves
    // it off.
    mainSupplyBtn->interactable = false;
    simpleSupplyIcon->setActive(false);
    upgradedSupplyIcon->setActive(false);
    unlimitedSupplyIcon->setActive(true);
}

void WorldMapHud::PlayAnimation(const engine::Ref<engine::Object>& tRoot) const {
    // Looks at the root's own switch only, not at whether a parent is hidden.
    if (root->isActiveSelf()) {
        ingame::trigger(tRoot, "Play");
    }
}

// Covers both sets of buttons, so passing true also brings back plus buttons that
// enablePlusButtons had turned off on their own.
void WorldMapHud::enableHudButns(bool isactive) const {
    enablePlusButtons(isactive);
    for (const auto& button : {coinBtn, gemBtn, supplyBtn}) {
        button->interactable = isactive;
    }
}

// Leaves the groups' own buttons alone. The supply plus button is switched too, though SetValues
// keeps its object hidden.
void WorldMapHud::enablePlusButtons(bool on) const {
    for (const auto& button : {btnCoin, btnGem, btnSupply}) {
        button->interactable = on;
    }
}

void WorldMapHud::showAllGroups() const {
    gemRoot->setActive(true);
    supplyRoot->setActive(true);
    coinRoot->setLocalPosition(coinsInMenus);
}

void WorldMapHud::showCoinsOnly() const {
    gemRoot->setActive(false);
    supplyRoot->setActive(false);
    // With the other groups gone, the coins shift 155 units to the left of their place in the
    // menus.
    coinRoot->setLocalPosition(coinsOnResults);
}

}  // namespace zestora
