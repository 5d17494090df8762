/*
 * Lists the stored fields of upgrades, ingredients, dishes, combos and stations, and picks the
 * picture that shows a dish at a given stage. Apart from the raw look, the pictures come from
 * processLevelTexture, where position carries the meaning: the first entry is the starting look
 * and the later ones follow the stations in processIds. The two lists must therefore stay in step.
 */
#include "core/level/items.h"

#include <algorithm>

namespace zestora {

namespace {

/// Only a dish with one or two stations before its last has pictures of being chopped or spiced.
bool hasPreparedLooks(const ckItem& dish) {
    return dish.processLevelTexture.size() == 3 || dish.processLevelTexture.size() == 4;
}

}  // namespace

void Upgrade::describe(formats::Fields<Upgrade>& field) {
    field("upgradeCost", &Upgrade::upgradeCost);
    field("wastageCost", &Upgrade::wastageCost);
    field("coinsPerPotion", &Upgrade::coinsPerPotion);
    field("availableOnLevel", &Upgrade::availableOnLevel);
    field("isUpgradableViaVid", &Upgrade::isUpgradableViaVid);
    field("upgradeTexture", &Upgrade::upgradeTexture);
}

void ckRawItem::describe(formats::Fields<ckRawItem>& field) {
    field("rawItemName", &ckRawItem::rawItemName);
    field("rawItemId", &ckRawItem::rawItemId);
    field("rawItemTexture", &ckRawItem::rawItemTexture);
    field("levelUpgrade", &ckRawItem::levelUpgrade);
}

void ckItem::describe(formats::Fields<ckItem>& field) {
    field.base<ckRawItem>();
    field("itemId", &ckItem::itemId);
    field("itemName", &ckItem::itemName);
    field("processLevelTexture", &ckItem::processLevelTexture);
    field("dependentTexture", &ckItem::dependentTexture);
    field("unlocksInLevel", &ckItem::unlocksInLevel);
    field("processIds", &ckItem::processIds);
    field("iCustomersIds", &ckItem::iCustomersIds);
    field("dependentItemID", &ckItem::dependentItemID);
    field("hasAddOn", &ckItem::hasAddOn);
}

void ckComboItem::describe(formats::Fields<ckComboItem>& field) {
    field("comboItemName", &ckComboItem::comboItemName);
    field("comboID", &ckComboItem::comboID);
    field("combo", &ckComboItem::combo);
    field("comboTexture", &ckComboItem::comboTexture);
    field("comboTextureWithAdOns", &ckComboItem::comboTextureWithAdOns);
    field("iCustomersIds", &ckComboItem::iCustomersIds);
    field("hasAddOn", &ckComboItem::hasAddOn);
    field("coastal_AddOn", &ckComboItem::coastal_AddOn);
}

void ckProcesses::describe(formats::Fields<ckProcesses>& field) {
    field("processName", &ckProcesses::processName);
    field("processImage", &ckProcesses::processImage);
    field("processId", &ckProcesses::processId);
}

// levelUpgrade is not copied, and the dish's own members keep their defaults, so itemId is 0 and
// processLevelTexture is empty. Of the looks in getTexture2D, only RAW can then give a picture.
ckItem::ckItem(const ckRawItem& raw)
    : ckRawItem{.rawItemName = raw.rawItemName, .rawItemId = raw.rawItemId, .rawItemTexture = raw.rawItemTexture} {}

engine::Sprite ckItem::getCookedTexture() const {
    return processLevelTexture.empty() ? engine::Sprite() : processLevelTexture.back();
}

engine::Sprite ckItem::getChoppedTexture() const {
    return hasPreparedLooks(*this) ? processLevelTexture[1] : engine::Sprite();
}

engine::Sprite ckItem::getKessaTexture() const {
    // The look just before the finished one. Three pictures give index 1, the same picture as the
    // chopped look; four give index 2, so the two differ.
    return hasPreparedLooks(*this) ? processLevelTexture[processLevelTexture.size() - 2] : engine::Sprite();
}

engine::Sprite ckItem::getTexture2D(FoodLook state) const {
    switch (state) {
    case FoodLook::RAW: return getRawItemTexture();
    case FoodLook::CHOPPED: return getChoppedTexture();
    case FoodLook::KESSA: return getKessaTexture();
    case FoodLook::COOKED: return getCookedTexture();
    // BURN and the mixed and served-with looks end here, with an empty sprite.
    default: return {};
    }
}

engine::Sprite ckItem::getTextureForThisProcess(int processId) const {
    const auto station = std::ranges::find(processIds, processId);
    if (station == processIds.end()) {
        return {};
    }
    // One is added to skip the starting look: with processIds {4, 7}, station 7 is at position 1
    // and its picture at index 2. An id listed twice gives its first visit. A picture list that is
    // too short makes at throw std::out_of_range.
    return processLevelTexture.at(station - processIds.begin() + 1);
}

}  // namespace zestora
