#pragma once

#include "core/level/food_item.h"
#include "engine/scene/object.h"

namespace zestora {

/// Dishes in play. An empty list means that there is nothing to place.
using Dishes = std::vector<engine::Ref<ckFoodItem>>;
using Combos = std::vector<engine::Ref<ckComboFoodItem>>;

/// The process that adds chutney. A dish that waits only for it can already join a combo.
inline constexpr int chutneyProcess = 9;

/// Where food lies on a plate, in a pot or on a station. A smaller z is nearer.
inline constexpr engine::Vec3 onPlate{0, 0, -0.5f};
inline constexpr engine::Vec3 pickedUp{0, 0, -0.33f};

/// How large a combo lies in the hand.
inline constexpr float comboScale = 0.8f;

/// And a glass that has come back from a warming slot.
inline constexpr engine::Vec3 returnedGlassScale{0.5f, 0.5f, 1};

/// Hangs an object under a holder. It keeps its local scale.
void moveInto(engine::Object& carried, engine::Object& holder, engine::Vec3 localPosition);
void moveInto(const Dishes& dishes, engine::Object& holder, engine::Vec3 localPosition);

/// Both look at the active objects under the holder, in child order.
engine::Ref<ckFoodItem> firstDishIn(const engine::Object& holder);
Dishes dishesIn(const engine::Object& holder);
void destroyDishesIn(const engine::Object& holder);  ///< at once

/// Without a picture the object keeps the one it has.
void showPicture(engine::Object& food, const engine::Sprite& picture);
engine::Sprite pictureOf(const engine::Object& food);
void setVisible(engine::Object& food, bool visible);

/// Cooked or burnt: the heat can do no more for it.
bool isOffTheHeat(const ckFoodItem& dish);
bool isDependent(const ckFoodItem& dish);

/// Not empty, and none of its dishes has been destroyed.
bool isWhole(const Dishes& batch);

/// No station is left for it but, at most, the chutney.
bool hasFinishedItsChain(const ckFoodItem& dish);

/// Once a dish in hand has its garnish, the rest of its family is hidden.
void ResetOtherItems(const ckFoodItem& currentItem);

/// In the IndoChinese kitchen the "drinks" 0 to 3 are momos, which are the dishes from this id on.
inline constexpr int firstMomoId = 19;
inline constexpr int momoKinds = 4;

constexpr bool isMomo(int itemId) {
    return itemId >= firstMomoId && itemId < firstMomoId + momoKinds;
}

/// The drink order that an IndoChinese dish serves; -1 for any but momos.
constexpr int momoDrinkId(int itemId) {
    return isMomo(itemId) ? itemId - firstMomoId : -1;
}

}  // namespace zestora
