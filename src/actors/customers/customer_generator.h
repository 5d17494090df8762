#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/scene.h"
#include "kitchen/dishes.h"

#include <deque>

namespace zestora {

class ckCustomer;

class ckSeat;
struct DrinkProablity;
struct iObjects;

/// Brings a level's customers in at its pace, ends the level after the last, and tells the kitchen what is ordered.
/// The customers are its children.
class ckCustomerGenerator final : public engine::Component {
public:
    using Customers = std::vector<engine::Ref<ckCustomer>>;

    static void describe(formats::Fields<ckCustomerGenerator>& field);

    static inline engine::Ref<ckCustomerGenerator> cGenerator;
    static engine::Ref<ckCustomerGenerator> CGenerator() { return cGenerator; }
    static void Init();

    std::vector<engine::Template> customerTemplates;
    std::vector<engine::Ref<ckSeat>> tableref;  ///< in the order in which they fill
    Customers customers;                        ///< still to come, hidden; its tail may be unmade: see `pool()`
    Customers activeCustomers;                  ///< seated, in order of arrival; never a lesson's customer
    Customers sortedCustPatienceWise;
    engine::Ref<ckCustomer> curentActiveCustomers;  ///< the one seated last

    int totalNumberOfCustomerToSpawn = 0;
    int bonusTimeForLevel = 0;         ///< seconds, for a premium item's extra customers
    float customerGenerationTime = 0;  ///< seconds between arrivals
    int decorUpgradePercent = 0;       ///< extra patience

    /// Factors on a customer's patience when half of the order is served.
    float drink_CustomerTimeBoostMultiplier = 1;
    float food_CustomerTimeBoostPercentage = 1;

    /// While set, an empty restaurant refills at once. Cleared when a level is chosen.
    bool checkForUrgentCustomer = false;

    // This level so far.
    bool customerGoneAngry = false;
    bool noTrash = true;
    int TotalServedCustomers = 0;
    int TotalServedCustomersWithHighPations = 0;
    int TotalServedCustomersWithMedPations = 0;
    int TotalCustomersApper = 0;
    std::vector<int> customerServeTimeDeltaWithDrink;  ///< seconds, for every served customer
    std::vector<int> customerServeTimeDeltaWODrink;    ///< for those who wanted no drink

    // The level's flow: customer_generator.cpp

    /// Takes the seats of a kitchen that was just set up.
    void OnStart();
    void ResetDataOnLoadlevel();
    void SetWaveData(int totalCustomers, float waveSpeed);

    bool hasAnyCustomerLeft() const {
        return !activeCustomers.empty() || !customers.empty() || !unmadeCharacters.empty();
    }
    int getTotalNumberOfCustomerServed() const { return TotalServedCustomers; }
    int getTotalNumberOfCustomerApperd() const { return TotalCustomersApper; }
    int getTotalNumberOfCustomerServedWithHighPations() const { return TotalServedCustomersWithHighPations; }
    int getTotalNumberOfCustomerServedWithMedPations() const { return TotalServedCustomersWithMedPations; }
    /// Not a number when nobody was served.
    float GetAverageServeTimeWithdrinks() const;
    float GetAverageServeTimeWithoutdrinks() const;
    bool isServedTotal() const { return TotalServedCustomers >= totalNumberOfCustomerToSpawn; }
    bool noAngryCustomers() const { return isServedTotal() && !customerGoneAngry; }
    bool noTrashesOnLevel() const { return isServedTotal() && noTrash; }

    /// About `curentActiveCustomers`; 0, which is idle, when there is none.
    int getCustomerState() const;
    bool isCustomerEating() const;
    bool isCustomerDrinking() const;

    static void RemoveActiveCustomer(const ckCustomer& customer);

    // Making and seating customers: customer_spawning.cpp

    /// Seats the next customer, if there is one and a seat is free.
    void InitCustomer();
    /// Seats a lesson's customer. `item` may be null when one of the flags is set.
    void InitCustomer(const std::shared_ptr<iObjects>& item, bool isOnlyDrink, bool specialDrink, bool isOnlyCrabSoup,
                      bool isOnlyPrawnSoup);

    /// Brings in the next customer, or the next of that character; empty when there is none.
    static engine::Ref<ckCustomer> GetCustomer();
    static engine::Ref<ckCustomer> GetCustomer(int characterId);

    void PoolCustomer();
    /// The customers still to come, every one made: those the opening steps have not yet made are made now.
    Customers& pool();
    void GenerateAndPool() { GenerateCustomers(); }
    void GenerateTutorialCustomer();

    // What is ordered: order_queries.cpp

    /// Results of the last query, to be read before the next.
    std::shared_ptr<iObjects> fObject;
    engine::Ref<ckFoodItem> matchingWithItem;

    /// Fills `sortedCustPatienceWise`: least patience first, equals in order of arrival.
    void SortedPatienceCustomer();
    static void SortCustomerPatienceWise(Customers& list);
    void ResetItemPLaced();

    /// Marks on each customer what these dishes cover. A dish counts for the earliest customer who ordered it.
    void MakePriorityList(Dishes dishesOnStations);

    /// Whether `current` and a candidate make an ordered combo. On true, `matchingWithItem` is that candidate and
    /// `fObject` the order.
    bool isCombinationAvailable(const ckFoodItem& current, const Dishes& candidates);
    bool isComboAvailableInTutorial(const ckFoodItem& current, const Dishes& candidates);
    /// True when one of them IS burnt.
    static bool isNotBurned(const ckFoodItem& current, const Dishes& candidates);
    engine::Sprite getComboImage() const;
    int getComboID() const;

    bool isOrderAvailableForComboID(int comboId);
    bool isOrderAvailableForComboID(const Combos& combos);
    /// Halves of combos count, and so do momos.
    bool isOrderAvailableForFoodItemID(int itemId);
    /// Only single-dish orders count.
    bool isOrderAvailableForFoodItemID(const Dishes& dishes) const;
    /// A drink that goes with a single dish does not count.
    bool isOrderAvailableForDrink(int drinkId) const;

    /// Those still without a side that somebody wants with this one, once for each such customer.
    Dishes getOrderFoods(const Dishes& dishes, int side) const;
    Combos getOrderFoods(const Combos& combos, int side) const;

    /// The orders in `sortedCustPatienceWise`; null for a customer without one.
    std::vector<std::shared_ptr<iObjects>> CustomerFoodRequestList() const;

private:
    void onCreate() override;
    void onEnable() override;

    void StartCustomerEntry();
    engine::Routine WaitWhile(float waitTime, void (ckCustomerGenerator::*methodCall)());
    void DisplayTimer();
    void WaitAndCall();
    engine::Routine GenerateOnOnterval();
    void CheckCustomerStatus();
    void OnCustomerDisappear();
    void OnGameOver();

    void CheckandApplyPowerUp();
    void GenerateCustomers();
    const std::vector<int>& charactersFor(const DrinkProablity& drinks) const;
    ckCustomer& createCustomer(const std::vector<int>& characters);
    /// Draws the character of the pool's next customer now; the customer itself is made in the next steps.
    void planCustomer(const std::vector<int>& characters);
    void makeNextPlanned();
    engine::Routine MakePlannedCustomers();
    engine::Ref<ckCustomer> bringIn(Customers::iterator pooled);
    engine::Ref<ckSeat> getAvailableTable() const;

    Customers seatedCustomers() const;
    engine::Ref<ckCustomer> lessonCustomer() const;

    // Who comes for a drink or a premium item alone, as positions in `customerTemplates`.
    std::vector<int> iCustomerindexsNorthenDrink;
    std::vector<int> iCustomerindexsNorthenMeal;
    std::vector<int> iCustomerindexsSouthernDrink;
    std::vector<int> iCustomerindexsSouthernMeal;
    std::vector<int> iCustomerindexsCoastalDrink;
    std::vector<int> iCustomerindexsIndoChinaDrink;

    engine::RoutineHandle intervalRoutine;

    /// Template positions of the customers that follow `customers` in the pool, not yet made.
    std::deque<int> unmadeCharacters;
    engine::RoutineHandle makingRoutine;
};

}  // namespace zestora
