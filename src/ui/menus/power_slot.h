#pragma once

#include "core/records/power_ups.h"
#include "engine/base/ref.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace zestora {

/// One of the pre-level screen's three power-up offers.
struct UIPower {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> PowerupGrp;  ///< everything but the lock
    engine::Ref<engine::Object> Lock;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txname;
    engine::Ref<engine::Text> txDescription;
    engine::Ref<engine::Text> powerupGemCostTxt;
    engine::Ref<engine::Object> stackPowerupObj;
    engine::Ref<engine::Text> powerupStackTxt;
    engine::Ref<engine::Object> objSelected;
    engine::Ref<engine::Object> useButton;
    engine::Ref<engine::Object> purchaseButton;
    engine::Ref<engine::Object> closeButton;

    static void describe(formats::Fields<UIPower>& field);

    /// Shows a power-up at a price in gems, not yet picked.
    void SetPowerUp(const PowerUpsData& pup, int cost);
    /// Offers to use one of that many in stock, or with none to buy one.
    void SetPowerupCard(int pCnt);
    /// Picked for this level; the close control puts it back.
    void showPicked();
    /// Earned for this level, and so not to be put back.
    void PowerUpLoaded();
    void setLocked(bool locked);

    /// The level has nothing to offer, or is over: drops the pick and shows the objective in place of the slots.
    static void deActivate();
};

}  // namespace zestora
