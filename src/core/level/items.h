#pragma once

#include "engine/draw/sprite.h"
#include "formats/fields.h"

namespace zestora {

/// One step of an ingredient's ladder. Amounts are in coins.
struct Upgrade {
    int upgradeCost = 0;
    int wastageCost = 0;     ///< lost when a dish is thrown away
    int coinsPerPotion = 0;  ///< earned by a served portion
    int availableOnLevel = 0;
    bool isUpgradableViaVid = false;
    engine::Sprite upgradeTexture;

    static void describe(formats::Fields<Upgrade>& field);
};

/// A raw ingredient.
struct ckRawItem {
    std::string rawItemName;
    int rawItemId = 0;  ///< 0: none
    engine::Sprite rawItemTexture;
    std::vector<Upgrade> levelUpgrade;

    static void describe(formats::Fields<ckRawItem>& field);
};

/// How a dish in play looks. Known as `ckFoodItem::processState`.
enum class FoodLook { RAW, CHOPPED, KESSA, COOKED, BURN, MANCHURIANMIXED, SCHEZWANMIXED, WITHRICE, WITHNOODLE };
FORMATS_ENUM(FoodLook, RAW, CHOPPED, KESSA, COOKED, BURN, MANCHURIANMIXED, SCHEZWANMIXED, WITHRICE, WITHNOODLE);

/// A dish, with the id, name and picture of the ingredient that it is made from. Picture lookups give an empty sprite
/// when the dish has no such look.
struct ckItem : ckRawItem {
    static constexpr int noDependent = -1;

    ckItem() = default;
    /// The bare ingredient, as it lies on its plate.
    explicit ckItem(const ckRawItem& raw);

    int itemId = 0;
    std::string itemName;
    std::vector<engine::Sprite> processLevelTexture;  ///< the starting look, then one after each station
    engine::Sprite dependentTexture;                  ///< the finished look once the dependent part is joined
    int unlocksInLevel = 0;
    std::vector<int> processIds;        ///< the stations to visit, in order
    std::vector<int> iCustomersIds;     ///< who may order it
    int dependentItemID = noDependent;  ///< a dish that is made apart and joined into this one
    bool hasAddOn = false;              ///< it takes chutney

    engine::Sprite getRawItemTexture() const { return rawItemTexture; }
    engine::Sprite getDependentTexture2D() const { return dependentTexture; }
    engine::Sprite getCookedTexture() const;
    engine::Sprite getChoppedTexture() const;
    engine::Sprite getKessaTexture() const;
    engine::Sprite getTexture2D(FoodLook state) const;
    /// The look after that station.
    engine::Sprite getTextureForThisProcess(int processId) const;

    static void describe(formats::Fields<ckItem>& field);
};

/// The values of every `coastal_AddOn`.
struct CoastalSide {
    enum : int { None, Salad, Rice };
};

/// Two dishes served on one plate.
struct ckComboItem {
    std::string comboItemName;
    int comboID = 0;
    std::vector<std::shared_ptr<ckItem>> combo{2};
    engine::Sprite comboTexture;
    engine::Sprite comboTextureWithAdOns;
    std::vector<int> iCustomersIds;
    bool hasAddOn = false;
    int coastal_AddOn = CoastalSide::None;

    static void describe(formats::Fields<ckComboItem>& field);
};

/// A station as the recipe popup shows it.
struct ckProcesses {
    std::string processName;
    engine::Sprite processImage;
    int processId = 0;

    static void describe(formats::Fields<ckProcesses>& field);
};

}  // namespace zestora
