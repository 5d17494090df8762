#pragma once

#include "actors/customers/customer_records.h"
#include "core/level/order.h"

namespace engine {
class AudioSource;
class Skeleton;
class Slider;
}  // namespace engine

namespace zestora {

class TableObject;
class ckCustomerLocation;
class ckSeat;

/// One guest, from sitting down to leaving: thinks, orders, waits, and then eats and pays or storms off.
class ckCustomer final : public engine::Component {
public:
    enum class CustomerState { Idle, Eating, Drinking, Paying };

    static void describe(formats::Fields<ckCustomer>& field);
    static void expose(engine::Operations<ckCustomer>& operation);

    int iCustomerID = 0;  ///< which character this is
    int indroducedInLevel = 0;
    CustomerState customerState = CustomerState::Idle;
    CustomerVariables cutomerValues;
    float MaxWaitTime = 0;  ///< the patience when the order showed
    engine::Ref<ckSeat> cSeat;
    engine::Ref<ckCustomerLocation> locationRef;  ///< set when the chef first comes to the table
    engine::Ref<engine::Slider> cWaitingBar;
    engine::Ref<engine::Skeleton> customerSkeleton;

    std::shared_ptr<iObjects> foodObject;  ///< null without a food order, and after eating
    std::shared_ptr<ckItem> itemsHolding;  ///< null unless a single dish was ordered
    std::shared_ptr<ckComboItem> comboItemHolding;
    bool isComboItemHolding = false;
    bool isOrderHasAddOn = false;
    int costal_AddOn = CoastalSide::None;
    bool isAte = false;

    bool isCustomerAskingForDrink = false;
    bool isDrinkingDone = false;
    int drinkID = 0;

    // What is already on its way, as `ckCustomerGenerator::MakePriorityList` last found.
    bool singleItemPlaced = false;
    bool comboFirstItemPlaced = false;
    bool comboSecondItemPlaced = false;
    void clearPlacedMarks();

    // What is still wanted: customer_wishes.cpp

    /// The open order of each kind; null when there is none.
    const ckItem* orderedDish() const;
    const ckComboItem* orderedCombo() const;
    bool wantsDish(int itemId) const;
    bool wantsCombo(int comboId) const;
    /// On its own, or as half of a combo.
    bool wantsDishOrHalf(int itemId) const;
    /// The same, unless the marks above say that one is on its way.
    bool stillNeeds(int itemId) const;
    bool wantsMomos(int itemId) const;

    // The order and the visit: customer.cpp

    /// Null changes nothing.
    void SetItem(const std::shared_ptr<iObjects>& order);
    void SetItem(std::shared_ptr<ckItem> dish) { itemsHolding = std::move(dish); }
    void SetDrink(bool wanted) { isCustomerAskingForDrink = wanted; }
    void SetIsComboItemHolding(bool isCombo);
    void currentSeat(ckSeat& seat);
    void SetLocationReference(engine::Ref<ckCustomerLocation> location) { locationRef = std::move(location); }

    const std::shared_ptr<ckItem>& getItem() const { return itemsHolding; }
    const std::shared_ptr<iObjects>& getItemObject() const { return foodObject; }
    bool isOrderNeedAddOn() const { return isOrderHasAddOn; }
    int getCoastalAddon() const { return costal_AddOn; }
    bool isCustomerWantsaDrink() const { return isCustomerAskingForDrink && !isDrinkingDone; }
    int GetDrinkID() const { return drinkID; }
    /// The drink of a customer without a single-dish order; else -1.
    int GetDrink() const { return !itemsHolding && isCustomerAskingForDrink ? drinkID : -1; }
    /// Also true without a single-dish order.
    bool isCustomerAte() const { return isAte || !itemsHolding; }
    bool IsAte() const { return isAte; }
    bool isCustomerOrderFilled() const;

    /// From when the order shows until it is filled or patience has run out. Nothing is served outside that time.
    bool isWaiting() const { return customerRoutine.isRunning() && !hasGivenUp; }
    bool isLastTwoSeconds() const { return cutomerValues.customerWaitTime <= 2; }
    float getSadTime() const { return happyShare * cutomerValues.customerWaitTime; }
    float getAngryTime() const { return sadShare * cutomerValues.customerWaitTime; }

    void Eat();
    void Drink();

    /// Leaves a pile and a tip according to the patience left.
    void GiveCoinsToCollet();

    /// Calls an exposed operation once patience has been running for that long.
    engine::Routine WaitAndExecute(float delay, std::string functionName);

    // The bubble and the animations: customer_display.cpp

    /// An empty picture makes this a customer without a food order.
    void SetTableObject(const engine::Sprite& picture, bool isDrink, int drinkId);
    engine::Sprite getItemSprite() const;
    void DeactivateTableObject();
    void DeactivateDrinkObject();
    void DisableUI();
    void SetAnimation(const std::string& name, bool looping);

    // Holding a customer opens the recipe of the order: customer_long_press.cpp

    void PointerDown();
    void PointerUp();

private:
    void onEnable() override;
    void start() override;
    void onDisable() override { clearPlacedMarks(); }

    void SetCustomerDataAccordingToCusine();
    engine::Routine ShowOrder();
    void Order();
    engine::Routine CustomerAction();
    void leaveUnserved();
    void renewPatience(float factor);
    void KickCustomer();
    void Disappear();
    engine::Routine OutAndDissappear();
    void DistroyObj();
    void play(const engine::AudioClip& clip);

    TableObject& tableObject() const;
    void ThinkForOrder();
    void CustomerAnimation();
    void PlaySad();
    void PlayAngry();
    void PlayHappyAnimation();
    void fadeAway(float seconds);
    void playEating();
    void playNextAngryAnimation();
    void resumeMood();
    void CustomerSkeleton_state_Start(const std::string& name);
    void CustomerSkeleton_state_Complete(const std::string& name);

    void LongPressEvent();
    void CheckForDrink();
    bool canOpenRecipe() const;

    std::vector<CustomerVariables> cutomerCuisineSpecificValues;  ///< by cuisine; the festival takes the first
    CustomerAudioClips customerAudioClips;
    CustomerAnimations animations;
    Effects customerVFX;
    engine::Ref<engine::Object> canvasObject;  ///< "InGameTimer", which holds the patience bar
    engine::Ref<engine::AudioSource> source;

    engine::RoutineHandle customerRoutine;
    /// When the order showed, by the wall clock; it also times a customer who wants no drink.
    formats::DateTime customerServeTimeWithDrink;
    int customerTipPercent = 0;
    float customerSadTime = 0;
    float customerAngryTime = 0;
    bool hasGivenUp = false;
    bool canPlaySad = false;  ///< set once the reaction HAS played, like the next
    bool canPlayAngry = false;
    bool longPressOn = false;
    std::string animationReference;  ///< the animation last started
    int loopCount = 0;
};

}  // namespace zestora
