#pragma once

#include "kitchen/dishes.h"

namespace engine {
class SpriteRenderer;
}

namespace zestora {

/// One of the chef's two plates. It tells its side by its object's name, "leftPlate" or "rightPlate".
class ckPlayerPlate final : public engine::Component {
public:
    static void describe(formats::Fields<ckPlayerPlate>& field);

    engine::Ref<engine::SpriteRenderer> plateSprite;
    engine::Sprite northPlate;
    engine::Sprite southPlate;
    engine::Sprite coastalPlate;
    engine::Sprite indoChinaPlate;
    std::vector<std::shared_ptr<ckItem>> possibleItems;

    static bool isValidForlevel(int itemUnlocksIn);
    engine::Ref<ckFoodItem> getFoodItem() const { return firstDishIn(object()); }

    /// The dishes whose next step is that process. A cooked dish blocks the plate; in the second form a burnt one.
    Dishes getPossibleItemFromHand(int processID);
    Dishes getPossibleItemIncludeCooked(int processID);

    void SetPossibleItems(int rawID);

    /// Removes the dishes that the last query found to be still locked.
    void ClearUnusedItems() { DestroyUnwantedObject(unwantedObj); }
    static void DestroyUnwantedObject(const std::vector<engine::Ref<engine::Object>>& objects);
    void DestroyIfItemsAvailableInside();

private:
    void onEnable() override;
    void onDisable() override { reportToChef(false); }
    void reportToChef(bool isBusy);
    Dishes candidates(int processID, ckFoodItem::iStates blocking);

    std::vector<engine::Ref<engine::Object>> unwantedObj;
};

}  // namespace zestora
