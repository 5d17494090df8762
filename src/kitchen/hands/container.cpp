#include "kitchen/hands/container.h"

#include "actors/chef/player_controller.h"
#include "core/game/events.h"
#include "core/game/game_controller.h"
#include "engine/anim/animator.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/engine.h"
#include "kitchen/hands/player_plate.h"
#include "kitchen/play_state.h"
#include "kitchen/stations/drink.h"

namespace zestora {

namespace {

constexpr float handsFullSeconds = 1.5f;

/// A dish that looks like a held drink or combo and lies just behind it, so that a warming slot can take it.
ckFoodItem& makeProxy(engine::Object& hand, const engine::Object& original, const engine::Sprite& picture, int rawId) {
    engine::Object& copy = PlayerController::player->ckFoodItemObj.instantiate(hand);
    copy.setLocalPosition(original.localPosition() + engine::Vec3(0, 0, 0.01f));
    copy.localScale = original.localScale;
    showPicture(copy, picture);
    auto& proxy = copy.get<ckFoodItem>();
    proxy.Init();
    // This id is the proxy's tag. Changing it makes isProxy and restoreFromProxy take the dish for
    // something else.
    proxy.foodItem->rawItemId = rawId;
    proxy.pTextureState = FoodLook::COOKED;
    return proxy;
}

/// Chutney hangs under the food that it was added to.
void copyGarnish(const engine::Object& from, engine::Object& to) {
    for (const auto& garnish : from.children()) {
        garnish->clone(to);
    }
}

ckContainer::Dish proxyForDrink(engine::Object& hand, const ckDrink& drink) {
    PlayerController& chef = *PlayerController::player;
    // The soup ids are honoured in the Coastal kitchen only. The chef is given the drink itself
    // because the proxy carries just its picture and id; a drink of another kind yields no proxy.
    const bool isCoastal = play::isIn(EnumCusine::Coastal);
    if (isCoastal && drink.pid == ckDrink::prawnSoup) {
        chef.SetPrawnOBj(drink.object());
    } else if (isCoastal && drink.pid == ckDrink::crabSoup) {
        chef.SetCrabOBj(drink.object());
    } else if (drink.pid == ckDrink::plainDrink) {
        chef.SetDrinkOBj(drink.object());
    } else {
        return {};
    }
    return makeProxy(hand, drink.object(), drink.iconSpace->sprite, drink.pid);
}

ckFoodItem& proxyForCombo(engine::Object& hand, const ckComboFoodItem& combo) {
    ckFoodItem& proxy = makeProxy(hand, combo.object(), pictureOf(combo.object()), ckContainer::comboProxyId);
    // The proxy gets its own copy of the combo's record, so it does not depend on the held combo
    // staying alive.
    proxy.comboItemRef = std::make_shared<ckComboItem>(*combo.comboItem);
    proxy.hasAddOn = combo.hasAddOn;
    proxy.coastal_AddOn = combo.coastalAddonId;
    copyGarnish(combo.object(), proxy.object());
    return proxy;
}

engine::Object& restoreCombo(const ckFoodItem& proxy, engine::Object& hand) {
    engine::Object& restored = PlayerController::player->ckComboItemObj.instantiate(hand);
    auto& combo = restored.get<ckComboFoodItem>();
    // Shares the proxy's record rather than copying it again, so a later change through one would
    // show in the other.
    combo.comboItem = proxy.comboItemRef;
    combo.hasAddOn = proxy.hasAddOn;
    combo.coastalAddonId = proxy.coastal_AddOn;
    showPicture(restored, pictureOf(proxy.object()));
    copyGarnish(proxy.object(), restored);
    return restored;
}

engine::Object& restoreDrink(int drinkId, engine::Object& hand) {
    const PlayerController& chef = *PlayerController::player;
    const bool isSoup = play::isIn(EnumCusine::Coastal);
    // In the Coastal kitchen an id other than the crab soup's gives the prawn soup.
    const auto& soup = drinkId == ckDrink::crabSoup ? chef.ckCrabSoup : chef.ckPrawnSoup;
    engine::Object& restored = (isSoup ? soup : chef.ckDrinkObj)->clone(hand);
    restored.localScale = isSoup ? engine::Vec3(1) : returnedGlassScale;
    restored.setActive(true);
    return restored;
}

}  // namespace

ENGINE_COMPONENT(ckContainer);

void ckContainer::describe(formats::Fields<ckContainer>& field) {
    field("leftHandPlate", &ckContainer::leftHandPlate);
    field("rightHandPlate", &ckContainer::rightHandPlate);
    field("handFullObject", &ckContainer::handFullObject);
}

void ckContainer::onEnable() {
    listen(Events::onGameOver, &ckContainer::RefreshHands);
}

void ckContainer::start() {
    PlateInit();
}

void ckContainer::PlateInit() {
    leftHandPlate->setActive(false);
    rightHandPlate->setActive(false);
}

std::vector<ckContainer::Hand> ckContainer::busyHands() const {
    // Left comes first, and searches that stop at the first matching hand depend on this order.
    std::vector<Hand> hands{leftHandPlate, rightHandPlate};
    std::erase_if(hands, [](const Hand& hand) { return !hand->isActiveSelf(); });
    return hands;
}

ckContainer::Hand ckContainer::freeHand() const {
    if (!leftHandPlate->isActiveSelf()) {
        return leftHandPlate;
    }
    // Null means that both hands are in use.
    return rightHandPlate->isActiveSelf() ? nullptr : rightHandPlate;
}

ckContainer::Hand ckContainer::getPlayerHand() {
    if (isPlayerHandsFull(true)) {
        return {};
    }
    Hand hand = freeHand();
    // Activating the plate claims the hand, so the next call gets the other one. A caller that
    // puts nothing on it leaves it claimed until something such as freeEmptyHands releases it.
    hand->setActive(true);
    DestroyItemInside(*hand);
    return hand;
}

ckContainer::Hand ckContainer::getPlayerHandCOPY() {
    // Neither claims nor clears the hand. With both hands in use it returns the left one, so a
    // result here does not prove that a hand is free.
    return isPlayerHandsFull(true) ? leftHandPlate : freeHand();
}

bool ckContainer::isPlayerHandsFull(bool ShowHandsFull) {
    const bool isFull = !contain->freeHand();
    // The notice appears only on request, so a plain check of the hands stays silent.
    if (isFull && ShowHandsFull) {
        contain->PlayHandsFull();
    }
    return isFull;
}

void ckContainer::PlayHandsFull() {
    handFullObject->setActive(true);
    handFullObject->get<engine::Animator>().setTrigger("Play");
    invoke(&ckContainer::DiactivateHandFull, handsFullSeconds);
}

void ckContainer::DiactivateHandFull() {
    handFullObject->setActive(false);
}

void ckContainer::DestroyItemInside(engine::Object& obj) {
    obj.destroyChildren();
}

void ckContainer::DestroyHandObjs(engine::Object& plate) {
    for (const auto& child : plate.children()) {
        child->destroyNow();
    }
    // Switching the plate off is what frees the hand; an empty but active plate still counts as
    // busy.
    plate.setActive(false);
}

void ckContainer::RefreshHands() {
    for (const Hand& hand : busyHands()) {
        DestroyHandObjs(*hand);
    }
}

void ckContainer::freeEmptyHands() {
    for (const Hand& hand : busyHands()) {
        // A plate that still has children stays claimed.
        hand->setActive(hand->childCount() > 0);
    }
}

void ckContainer::DeActivatePlayerPlates(ckPlayerPlate& plate) {
    plate.object().setActive(false);
}

void ckContainer::DeactivatePlates(const Dish& fItem) {
    // Used once only, or the next loose dish would free a hand that it never lay in.
    const auto remembered = std::exchange(PlayerController::player->ckPlayerPlateRef, nullptr);
    // The plate that the dish lies on takes precedence; the remembered one serves only a dish that
    // is under no plate.
    if (const auto plate = fItem->object().findInParents<ckPlayerPlate>()) {
        DeActivatePlayerPlates(*plate);
    } else if (remembered) {
        DeActivatePlayerPlates(*remembered);
    }
}

ckContainer::Dish ckContainer::getLeftHandItem(bool byPass, bool isWarming, bool isSlotFul) {
    return readHand(leftHandPlate, byPass, isWarming, isSlotFul);
}

ckContainer::Dish ckContainer::getRightHandItem(bool byPass, bool isWarming, bool isSlotFul) {
    return readHand(rightHandPlate, byPass, isWarming, isSlotFul);
}

ckContainer::Dish ckContainer::readHand(const Hand& hand, bool byPass, bool isWarming, bool isSlotFul) {
    // With the slot full and both hands busy, the plain dish is returned and no proxy is made,
    // unless byPass is set.
    if (isSlotFul && !byPass && isPlayerHandsFull()) {
        return getHandItem(hand);
    }
    if (const auto drink = hand->findInChildren<ckDrink>()) {
        // Making a proxy adds a new object to the hand beside the original, so this call does more
        // than read. A drink without a proxy falls through to the checks below.
        if (Dish proxy = proxyForDrink(*hand, *drink)) {
            return proxy;
        }
    }
    // Combos get a proxy for warming only, whereas drinks get one whatever isWarming says.
    if (const auto combo = hand->findInChildren<ckComboFoodItem>(); combo && isWarming) {
        return proxyForCombo(*hand, *combo);
    }
    return getHandItem(hand);
}

engine::Ref<ckComboFoodItem> ckContainer::getLeftHandCombo() const {
    return leftHandPlate->findInChildren<ckComboFoodItem>();
}

engine::Ref<ckComboFoodItem> ckContainer::getRightHandCombo() const {
    return rightHandPlate->findInChildren<ckComboFoodItem>();
}

bool ckContainer::isProxy(const ckFoodItem& dish) {
    const int rawId = dish.foodItem->rawItemId;
    return rawId == comboProxyId || rawId == ckDrink::plainDrink ||
           (rawId == ckDrink::crabSoup && play::isIn(EnumCusine::Coastal));
}

engine::Object& ckContainer::restoreFromProxy(const ckFoodItem& proxy, engine::Object& hand) {
    const int rawId = proxy.foodItem->rawItemId;
    // A combo is rebuilt from the record that its proxy carries, a drink from the object that the
    // chef keeps.
    engine::Object& restored = rawId == comboProxyId ? restoreCombo(proxy, hand) : restoreDrink(rawId, hand);
    restored.setLocalPosition(pickedUp);
    return restored;
}

int ckContainer::GetItemUpgradeLevelByID(int RawID) {
    for (const auto& record : ckGameController::CuisineInfo().itemsUpgrade) {
        if (record.itemID == RawID) {
            return record.upgradeLevel;
        }
    }
    // No record reads the same as level 0, so a caller cannot tell the two apart.
    return 0;
}

}  // namespace zestora
