#pragma once

#include "core/game/cuisine.h"
#include "core/level/catalogue.h"
#include "core/level/order.h"
#include "engine/scene/component.h"

#include <map>

namespace zestora {

/// The scene's catalogues, the loaded level and its queue of orders. Lookups are about the open cuisine unless they
/// name another; the festival kitchen cooks from the Northern catalogue.
class LevelConfigure final : public engine::Component {
public:
    using Level = zestora::Level;
    using LevelData = zestora::LevelData;
    using DrinkProablity = zestora::DrinkProablity;
    using BonusType = zestora::BonusType;

    static void describe(formats::Fields<LevelConfigure>& field);

    static inline engine::Ref<LevelConfigure> instance;
    static engine::Ref<LevelConfigure> getInstance() { return instance; }
    /// Finds the scene's component, which may not have registered itself yet.
    static engine::Ref<LevelConfigure> Initialize();
    static void Init();

    CusineData northernData;
    CusineData southernData;
    CusineData southernData_2;
    CusineData coastalData;
    CusineData indoChinaData;

    Level currentLevel;
    bool isNewXML = false;
    std::vector<std::shared_ptr<iObjects>> itemToConfigure;  ///< the slots: every dish, then every combo
    std::vector<std::shared_ptr<iObjects>> configuredItems;  ///< the queue; the next order is first
    std::vector<DrinkProablity> drinksList;                  ///< old dialect: the drink plan, used from the front

    // Loading: level_configure.cpp

    /// Loads the downloaded file of that level if it is sound, else the built-in one, and builds the queue. The caller
    /// then raises `Events::onLevelLoad`. On false nothing has changed, and the caller must not go on.
    [[nodiscard]] static bool LoadLevel(int levelNumber);
    /// Plays a plain XML file, for authors. Throws for one that is not sound.
    void LoadDefaultLevel(const std::string& path);
    /// Makes a level the current one and builds its queue. Throws, changing nothing, when it does not fit the kitchen.
    void useLevel(Level level);
    /// Downloads a level into its stored file.
    engine::Routine ReDownloadXML(std::string url, int levelNumber);

    static int OneStarCoinsValue();
    static int TwoStarCoinsValue();
    static int ThreeStarCoinsValue();

    // The queue and the drink plan: order_queue.cpp

    /// Rebuilds the slots.
    void AddItemsToList();
    /// Rebuilds the queue of the current level, as for a replay.
    void SetConfiguredItem();
    /// Replaces the level's lines and builds their queue unshuffled.
    void SetConfiguredItem(std::vector<LevelData> lines);
    void ShuffleConfiguredItems();
    /// The next order, or an empty one when none is left. The old dialect removes it; in the new one the caller does.
    static std::shared_ptr<iObjects> getItemForCustomers();
    /// Plans the drinks once a level. `totalCustomers` includes the `specialCount` who come for the premium item.
    void SetDrinksProbability(int totalCustomers, int specialCount, int powerUpId);
    /// The next customer's drink; a dish with a drink when the plan has run out. The old dialect removes it.
    DrinkProablity GetDrinksAvailability();

    // Lookups: item_lookups.cpp

    const CusineData& GetCuisineFoodData(EnumCusine cuisine) const;
    static const ckFoodItemList& getFoodItemDB();
    static const ckFoodItemList& getFoodItemDB(EnumCusine cuisine);
    static const ckComboItemList& getComboItemDB();
    static const ckRawItemList& getRawtemDB();
    static const ckRawItemList& getRawItems() { return getRawtemDB(); }

    /// Indexes the open kitchen's catalogue for the two lookups below, which throw for an id that it lacks.
    void InitDictionary();
    static std::shared_ptr<ckItem> getItemByID(int id);
    static std::shared_ptr<ckRawItem> getRawItem(int id);

    /// Null when there is none.
    static std::shared_ptr<ckComboItem> getComboItem(int comboId);
    static std::shared_ptr<ckComboItem> getComboItem(int comboId, const CusineData& lists);
    static std::shared_ptr<ckRawItem> getRaw(const CusineData& lists, int rawId);
    /// Every dish made from an ingredient, unlocked or not.
    static ckFoodItemList getItemsFromRawID(int rawId);
    static ckFoodItemList getItemsFromRaw(const CusineData& lists, int rawId);

    /// The stations that the dishes unlocked by the player's current level need.
    static std::vector<int> getProcesIdsForLevel();
    /// What the level introduces; null when that is nothing, or of the other kind.
    std::shared_ptr<ckItem> getItemUnlockingInLevel() const;
    std::shared_ptr<iObjects> getComboUnlockingInLevel() const;
    /// The first queued order with that `CoastalSide`; null when there is none.
    std::shared_ptr<iObjects> getObjectForSaladOrRiceTutorial(int kind) const;

    /// Notes the queue's ingredients as met by the player.
    void SetRawIds();
    static void SetRawUnlocksData(int rawId, int availableOn = 0);
    void SetItemAvailableOn(int slotIndex, int level);
    const std::vector<int>& getRawIds() const { return rawItemIds; }

    // For authoring tools. The last two serve Southern and Coastal only, and give -1 for what they do not find.
    std::vector<std::string> GetAvailableItemsName() const;
    std::vector<std::string> GetAvailableItemsName(EnumCusine cuisine) const;
    int getItemIdForSelectedIndex(int index, EnumCusine cuisine) const;
    int getItemIndexForSelectedID(int itemId, EnumCusine cuisine) const;

private:
    void onCreate() override;
    void onEnable() override;
    void HandleOnLevelLoad();
    bool useStoredLevel(int levelNumber);
    void buildQueue();
    void queueCountedLines();
    void dealCoastalSides();
    std::shared_ptr<iObjects> orderFor(const LevelData& line) const;
    void SetDrinksProbabilityNEW(int specialCount, int powerUpId);
    void ShuffleSpecialItems(int specialCount);
    std::shared_ptr<iObjects> unlockingSlot() const;

    std::vector<int> rawItemIds;
    std::map<int, std::shared_ptr<ckItem>> foodItemDictionary;
    std::map<int, std::shared_ptr<ckRawItem>> rawItemDictioary;
};

}  // namespace zestora
