#pragma once

#include "kitchen/dishes.h"
#include "kitchen/station_sound.h"

namespace zestora {

class ckContainer;
class UIKitchenItemProgress;
struct Upgrades;

/// A place that takes food from the chef's hands: one dish or a batch, held as child objects. Times are whole seconds
/// of game time.
class ckStationBase : public engine::Component {
public:
    using Dish = engine::Ref<ckFoodItem>;
    using Objects = std::vector<engine::Ref<engine::Object>>;

    static void describe(formats::Fields<ckStationBase>& field);

    int processID = 0;
    bool enabledStation = false;
    bool isBusy = false;  ///< a pan or a processor is at work, and takes nothing
    Dish item;
    Dishes multipleItems;
    std::shared_ptr<Upgrades> stationValues;  ///< the group's, or a private copy under Cooking Boost
    engine::Ref<UIKitchenItemProgress> progress;
    engine::Ref<engine::Object> coverOpen;
    engine::Ref<engine::Object> coverClosed;

    // Set-up and contents: station_base.cpp

    /// Open or lock the station. The second form also switches its frame step.
    void SetInitValues(bool isOpen, std::shared_ptr<Upgrades> upgradeValue);
    void SetInitValues(bool enable);

    /// Shortens cooking by that many percent until the group next hands out its values.
    void BoostProcessing(int boost);
    void SetToOtherStation(int boost);

    /// Makes the dish that was just placed burn within two seconds, for the dustbin lesson.
    void ChangeForTutorial(const Dish& fItem);

    bool isStationAvailable() const { return !getItemFromStation(); }
    bool isStationHasItem() const { return itemOnStation; }
    bool isValidItemForStation(const ckItem& thisItem) const;
    Dish getItemFromStation() const { return firstDishIn(object()); }
    Dish getDependentObjFromStation() const;
    /// The first dish's object, or none. An idli shows its picture again first, for the cooker's animation hid it.
    engine::Ref<engine::Object> getObjFromStation() const;
    /// Takes every dish off the station, where it stands in the world, and answers with their objects.
    std::vector<engine::Ref<engine::Object>> deparentStationObjects();
    engine::Ref<engine::Object> getCoverObject() const { return object().findChild("Cover"); }
    void DestroyStationObjects() { destroyDishesIn(object()); }
    void DestroyStationFood() { DestroyStationObjects(); }

    // Placing: placing.cpp. An occupied station, or food that is off the heat, is refused without any change.

    /// A station's tap. `singleProcess` leaves the burn phase off the bar.
    virtual void PlaceItemToStation(Dish tItem, bool singleProcess);
    virtual void PlaceItemToStation(Dishes tItem, bool singleProcess);
    virtual void PlaceItemToStation(Dishes tItem) { PlaceItemToStation(std::move(tItem), false); }

    // Picking up: picking_up.cpp. True when the food went into a free hand or a combo; with both hands busy it is
    // swapped with what is offered, and the answer is false.

    bool CheckForComboProcess(const Dish& tItem);
    bool CheckForComboProcess(const Dishes& tItem);

    /// Only makes a combo, or changes nothing.
    bool CheckItemForCombo(float scale = comboScale);

protected:
    /// Where food lies on this kind of station, and in the hand that takes it off.
    struct Layout {
        engine::Vec3 single = onPlate;
        float singleScale = 1;
        engine::Vec3 batch{0, 0, -0.7f};
        engine::Vec3 inHand = pickedUp;
        bool keepsScale = false;    ///< in the hand
        bool closesOnFood = false;  ///< also a swap shows the closed look
    };

    void onEnable() override;
    void start() override;
    virtual void OnGameOver();

    // The timers and looks: cooking.cpp

    void FoodProcess();
    void NoBurnProcess();
    /// Opens the station and moves the dish there once it has cooked. True in that one frame.
    bool layOutWhenCooked(engine::Vec3 servingPlace);
    virtual void ItemPhase(ckFoodItem::iStates phase);
    void PlayFoodReady();
    void SetCover(bool status);
    void SetCoverStatus(bool isOpen);
    void hideIdliCooker();

    /// Puts one dish on the station, with that picture if there is one.
    void TransformItem(ckFoodItem& fItem, const engine::Sprite& texture = {});
    /// Moves the station's first dish into a hand plate.
    void TransformItem(engine::Object& refObj);
    void startBar(bool singleProcess);
    void restartClock();

    /// Leaves the station empty-handed, once its food has gone.
    void forgetFood();

    /// The offered food goes on, and the station's food goes into the hand that held it. False when it cannot.
    bool ReplaceItemsWithHands(const Dish& tItem);
    virtual bool ReplaceItemsWithHandsMultiple(const Dishes& tItem);
    bool ReplaceItemsWithHandsMultiple(ckFoodItem& tItem) { return ReplaceItemsWithHandsMultiple(Dishes{tItem}); }

    Layout layout;
    StationSound sound;
    ckFoodItem::iStates itemPhase = ckFoodItem::iStates::NONE;  ///< whose look was last applied
    float currentTime = 0;                                      ///< when the food was placed
    bool itemOnStation = false;
    bool isMultipleItemOnStation = false;
    bool isCooked = false;
    bool isBurnt = false;  ///< or burning is forbidden
    bool isDone = false;   ///< a subclass has finished off the cooked dish

private:
    /// False when a lesson has just forbidden burning, which ends the frame's work.
    bool cook(const Dishes& food, bool held);
    bool finishCooking(const Dishes& food);
    void burnIfDue(const Dishes& food, float depth);
    void batchPhase(ckFoodItem::iStates phase);
    void showBurnt();
    void startTrashLessonIfDue();
    void driveIdliCooker(engine::Object& cooker, bool closed);
    void beginSingle(const Dish& tItem);
    void beginBatch(const Dishes& tItem);
    bool combine(const Dish& dish, float scale);

    engine::Ref<engine::Object> coverObj;
    engine::Ref<engine::Object> idliCooker;  ///< while it shows in place of the dish
};

}  // namespace zestora
