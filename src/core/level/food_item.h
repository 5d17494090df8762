#pragma once

#include "core/level/items.h"
#include "engine/scene/component.h"

namespace zestora {

/// A dish on its way through the kitchen.
class ckFoodItem final : public engine::Component {
public:
    enum class iStates { NONE, CHOPPING, CHOPPED, COOKING, COOKED, BURENED };
    using processState = FoodLook;

    // What `nextPID` holds when it holds no station.
    static constexpr int notStarted = 0;
    static constexpr int finished = -1;

    static void describe(formats::Fields<ckFoodItem>& field);

    std::shared_ptr<ckItem> foodItem = std::make_shared<ckItem>();  ///< usually the catalogue's own record
    int nextPID = notStarted;
    iStates currentFoodState = iStates::NONE;
    processState pTextureState = processState::RAW;
    bool hasAddOn = false;
    int coastal_AddOn = CoastalSide::None;
    int indoChinaDrinkId = -1;                  ///< the momo variant that a sauce station made of it
    std::shared_ptr<ckComboItem> comboItemRef;  ///< the combo that it was merged into

    /// Back to an empty, raw dish.
    void Init();
    /// Starts the chain if it has not started.
    int getNextProcessID();
    /// Moves on from a station. One outside the chain changes nothing.
    void ProcessDone(int processId);
    /// The position of `nextPID` in the chain; 0 when it is not in it.
    int GetProcessIndex() const;

    bool isCooked() const { return currentFoodState == iStates::COOKED; }
    bool isBurnt() const { return currentFoodState == iStates::BURENED; }
    void SetThisAPowerUp() { isPowerUp = true; }
    bool isAPowerUp() const { return isPowerUp; }
    void ChangeSprite(const engine::Sprite& picture);

private:
    bool isPowerUp = false;
};

FORMATS_ENUM(ckFoodItem::iStates, NONE, CHOPPING, CHOPPED, COOKING, COOKED, BURENED);

/// A combo in play.
class ckComboFoodItem final : public engine::Component {
public:
    static void describe(formats::Fields<ckComboFoodItem>& field);

    std::shared_ptr<ckComboItem> comboItem;
    bool hasAddOn = false;  ///< it has been given its add-on
    int coastalAddonId = CoastalSide::None;
};

}  // namespace zestora
