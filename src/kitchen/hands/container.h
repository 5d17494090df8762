#pragma once

#include "kitchen/dishes.h"

#include <array>

namespace zestora {

class ckDrink;
class ckPlayerPlate;

/// The chef's two hands. A hand is busy exactly while its plate is active, whatever still hangs under it, and every
/// search tries the left hand first. A hand holds one load: a dish, a family of dishes made from one ingredient (the
/// orders decide later which it becomes), a combo or a drink.
class ckContainer final : public engine::Component {
public:
    using Hand = engine::Ref<engine::Object>;
    using Dish = engine::Ref<ckFoodItem>;

    /// What is least useful has the lowest rank and is thrown away first.
    enum class TrashPriority {
        Burnt,
        Raw,
        PowerUp,
        Drinks,
        CookedFoodNotOrdered,
        ComboFoodNotOrdered,
        Chopped,
        Kessa,
        DrinksOrdered,
        CookedFood,
        ComboFood,
        None
    };

    struct TrashRecord {
        TrashPriority rank = TrashPriority::None;
        int penalty = 0;  ///< coins; zero or negative
    };

    /// The raw id of a proxy that stands for a combo. A drink's proxy has the drink's id.
    static constexpr int comboProxyId = -5;

    static void describe(formats::Fields<ckContainer>& field);

    static inline engine::Ref<ckContainer> contain;
    static engine::Ref<ckContainer> Contain() { return contain; }

    Hand leftHandPlate;
    Hand rightHandPlate;
    engine::Ref<engine::Object> handFullObject;
    Dishes itemsList;            ///< what the left and the right hand showed at the last warming tap
    bool isTawaStation = false;  ///< the chef is acting at a tawa

    // The plates: container.cpp

    /// Activates and clears a free plate. With both hands busy it shows the warning and gives none.
    Hand getPlayerHand();
    /// Neither activates nor clears; with both hands busy it warns and gives the left plate.
    Hand getPlayerHandCOPY();
    static bool isPlayerHandsFull(bool ShowHandsFull = false);
    void PlayHandsFull();

    static void DestroyItemInside(engine::Object& obj);  ///< at the end of the frame
    static void DestroyHandObjs(engine::Object& plate);  ///< at once, and frees the hand
    void RefreshHands();
    /// Frees a hand that has nothing left on its plate; a batch can be drawn from both.
    void freeEmptyHands();
    static void DeActivatePlayerPlates(ckPlayerPlate& plate);

    /// Frees the hand that a dish is taken from. The rest of its family goes when the plate is next used.
    static void DeactivatePlates(const Dish& fItem);

    static Dish getHandItem(const Hand& handObj) { return firstDishIn(*handObj); }

    /// The plate's dish, busy or not. A plain drink, a soup or (with `isWarming`) a combo is shown as a new proxy dish
    /// under the plate, unless both hands are busy, `isSlotFul` is set and `byPass` is not.
    Dish getLeftHandItem(bool byPass = false, bool isWarming = false, bool isSlotFul = false);
    Dish getRightHandItem(bool byPass = false, bool isWarming = false, bool isSlotFul = false);
    Dish getLeftHandItemIndo() const { return getHandItem(leftHandPlate); }
    Dish getRightHandItemIndo() const { return getHandItem(rightHandPlate); }
    engine::Ref<ckComboFoodItem> getLeftHandCombo() const;
    engine::Ref<ckComboFoodItem> getRightHandCombo() const;

    /// Rebuilds in a hand the drink, soup or combo (with its add-ons) that a proxy stands for.
    static engine::Object& restoreFromProxy(const ckFoodItem& proxy, engine::Object& hand);
    static bool isProxy(const ckFoodItem& dish);

    static int GetItemUpgradeLevelByID(int RawID);

    // Raw ingredients and their families: families.cpp

    /// Gives a free hand the family of that ingredient.
    void CreateFoodItem(std::shared_ptr<ckItem> itemClicked);

    /// These put a copy of the sample on the plate for every unlocked dish of its ingredient. The sample is removed
    /// at the end of the frame.
    static void CreateFoodItems(const Dish& rawItems, ckPlayerPlate& plate);
    static void CreateFoodItemsChopped(const Dish& rawItems, ckPlayerPlate& plate);
    /// The raw or the chopped picture of the dish's ingredient.
    static void SetImage(ckFoodItem& dish);
    static void SetImageChopped(ckFoodItem& dish);
    static Dishes getAllPossibleItems(const Dish& samplePlate, ckPlayerPlate& plate);

    /// The first dish's family, at that dish's stage; nothing for a finished dish.
    static Dishes getItemsForSameFamilyNewWithoutProcessID(const Dishes& selectedItems, const Hand& hand);
    static Dishes getItemsForSameFamilyNew(const Dishes& selectedItems, int processID);

    /// A loose dish for the dustbin lesson and the lesson on holding a customer.
    static Dish getUnusedFoodItems();
    static Dish getFoodItemForTapAndHod() { return getUnusedFoodItems(); }

    // What a station may take: candidates.cpp

    static bool isValidItem(const ckFoodItem& dish, int processID);
    Dishes getItemsFromBothHands(int processID);
    /// Cooked dishes count too, whatever the flag says.
    Dishes getItemsFromBothHands(int processID, bool ignoreBurnOnly);
    static Dishes getItemsFromHands(int processID, const Hand& handObj);
    /// The candidates of the first hand that has any.
    Dishes getSelectedFromHand(int processID);
    Dishes getSelectedFromHandOnPriority(int processID) { return getSelectedFromHand(processID); }
    Dishes getFirstPickSelectedFromHand(bool left, bool right, int processID);

    /// Ordered dishes first.
    static Dishes getItemsOnPriority(Dishes selectedItems);
    /// The ordered combos, or all when none is.
    static Combos getCombosOnPriority(const Combos& selectedCombo);
    /// The dishes that share the ingredient of the last ordered one, or else all that are not burnt.
    static Dishes getRawIdSortedItems(const Dishes& selectedItems);
    /// The dish for the earliest customer whose order is not yet covered by the dishes on the stations.
    static Dishes FoodItemOnPriority(const Dishes& handFoodList, const Dishes& stationItemList);
    static bool canPriorityAccepted(const Dishes& afterPriority, const Dish& onStation);

    /// One of each dish that has the first one's ingredient and look.
    static Dishes getItemsForSameFamily(const Dishes& selectedItems);
    /// What may join `stationItem` on a two-input pan.
    static Dishes getItemsForSameFamily(const Dishes& selectedItems, const Dish& stationItem);

    /// Commit to a choice: these give the hand that holds a match, and remove its other dishes at the end of the frame.
    Hand getItemHand(const std::vector<int>& itemID, bool isNotCooked, int processID);
    Hand getItemHand(int itemID, bool isNotCooked);
    Hand getItemHand(int itemID, bool isNotCooked, int processId);
    Hand getItemHand(int itemID, int processId);
    Hand getItemHand(const Dishes& tItem);
    /// The same for these very dishes, since both hands can hold their like. None unless a busy hand holds the first.
    static Hand commitTo(const Dishes& chosen);

    // Serving, combos and drinks: serving.cpp

    Dish getCookedItemToServe(int itemID) const;
    Dish getCookedItemToServe(int itemID, int costalAddon) const;
    Dish getCookedItemByID(int itemID) const;
    Dish getCookedItem() const;
    Dishes getCookedItems() const;
    Hand getItemHand(int itemID) const;
    Hand getCookedItemHand(int itemID) const;

    engine::Ref<ckComboFoodItem> getComboItemByID(int itemID) const;
    Combos getComboItemFromHand() const;
    /// A new combo object at the top of the scene.
    static engine::Object& CombineDishes(std::shared_ptr<ckComboItem> comboItem);

    /// If a customer wants `dish` with a cooked dish in hand, that hand's load becomes the combo, which is returned.
    /// The caller removes `dish`.
    engine::Ref<engine::Object> combineWith(const Dish& dish, float scale = comboScale);
    /// Ready to be half of a combo: cooked, and waiting for nothing but chutney.
    static bool canJoinCombo(const ckFoodItem& dish);

    Hand getDrinkHandWithID(int id) const;
    static Hand getDrinkHand(const Hand& handObj);
    Hand getDrinkHand() const;
    std::array<Hand, 2> getDrinkHands() const;
    static engine::Ref<engine::Object> getDrinkObj(const Hand& handObj);
    /// Does nothing for a hand without a drink, such as one that served momos.
    static void DestroyDrink(const Hand& hand);

    /// Frees the hand that holds the combo of that id, and removes the combo.
    static void DeactivatePlate(int itemID, bool isCombo);
    static void DeactivatePlate(int itemID);
    static void DeactivateCookedPlate(int itemID);

    // The dustbin: trash.cpp

    /// Throws away the less useful load, if there is any.
    void OnDustbinClick() { EvaluateTrashItemSelection(); }
    void EvaluateTrashItemSelection();
    static TrashRecord getItemTrashID(const Hand& hand);
    static TrashPriority GetTrashPriorityForItem(const ckFoodItem& food);
    static bool CheckifFoodisInOrder(const ckFoodItem& food);
    static TrashPriority CheckifComboFoodisInOrder(const ckComboFoodItem& Combofood);
    static TrashPriority CheckifDrinkisInOrder(const ckDrink& drinkItem);
    static bool checkifFoodisaPowerUp(const ckFoodItem& item) { return item.isAPowerUp(); }
    static void ProcessTrashAction(engine::Object& plate, int lossofCoins);

    // Warming slots: parking.cpp

    /// What to put down. A raw family goes to an empty slot as one loose dish.
    Dish getCompleteCookedItem(bool isWarmingStationFull);
    Dish getCompleteCookedItem_IndoChina() const;
    /// Sets the chef's `isLeftHand` to the hand whose dish is exchanged.
    void WarmingCheck();
    /// The place, by patience, of the first customer who wants the dish; -1 when nobody does.
    static int WarmingStationPriorityCheck(const Dish& item);

private:
    void onCreate() override { contain = this; }
    void onEnable() override;
    void start() override;
    /// Both hands start empty and hidden.
    void PlateInit();
    void DiactivateHandFull();

    std::vector<Hand> busyHands() const;
    Hand freeHand() const;
    Dish readHand(const Hand& hand, bool byPass, bool isWarming, bool isSlotFul);
    Dish findDish(const std::function<bool(const ckFoodItem&)>& test) const;
    Hand commit(const std::function<bool(const ckFoodItem&)>& matches) const;
};

}  // namespace zestora
