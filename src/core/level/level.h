#pragma once

#include "core/records/power_up_kind.h"

namespace zestora {

/// What one customer orders besides or instead of a dish. With nothing set it is the dish alone.
struct DrinkProablity {
    bool isOnlyDrink = false;
    bool isOnlySpecialdDrink = false;  ///< only the premium item, `specialDrinkID`
    bool isDrinkwithFood = false;
    int specialDrinkID = 0;
    bool isOnlyCrabSoup = false;
    bool isOnlyPrawnSoup = false;
    bool isPrawnSoupWithFood = false;
    bool isCrabSoupWithFood = false;
    bool isChickenChillyWithFood = false;
    bool isChickenSoyaWithFood = false;
    bool isVegChillyWithFood = false;
    bool isVegSoyaWithFood = false;
    bool isChickenChillyOnly = false;
    bool isChickenSoyaOnly = false;
    bool isVegChillyOnly = false;
    bool isVegSoyaOnly = false;

    /// False for a customer who wants only a drink, a soup, momos or the premium item.
    bool wantsDish() const;

    bool operator==(const DrinkProablity&) const = default;
    static void describe(formats::Fields<DrinkProablity>& field);
};

/// One order line of a level.
struct LevelData {
    int itemID = 0;        ///< a slot: a position in the kitchen's dishes followed by its combos
    int itemQuantity = 0;  ///< old dialect: how many customers order it
    bool hasAddOn = false;
    bool isSalad = false;           ///< new dialect; wins over rice
    bool isRice = false;            ///< new dialect
    DrinkProablity drinkProablity;  ///< new dialect

    static void describe(formats::Fields<LevelData>& field);
};

enum class BonusType { Coins, Supply };
FORMATS_ENUM(BonusType, Coins, Supply);

/// A level as its XML file has it. In the new dialect each line is one customer, in order of arrival. In the old one
/// the lines and the counts of drinks, soups, momos and sides are expanded and shuffled.
struct Level {
    static constexpr int unlocksNothing = -1;

    int levelNumber = 0;
    int totalNumberOfCustomersToServe = 0;
    int timeForLevel = 0;                       ///< seconds
    formats::Array<int> coinsRequiredForStars;  ///< for one, two and three
    int levelBojectiveBonusAmount = 0;
    int totalNumberOfDrinks = 0;  ///< customers with a dish and a drink
    int customerWithOnlyDrink = 0;
    int foodItemUnlocksID = unlocksNothing;  ///< the slot that this level introduces
    int waveSpeed = 0;                       ///< seconds between arrivals
    int customerWithOnlySalad = 0;           ///< orders with that side
    int customerWithOnlyRice = 0;
    int prawnSoopWithFood = 0;
    int crabSoopWithFood = 0;
    int onlyPrawnSoop = 0;
    int onlyCrabSoop = 0;
    int chikenChillyMomoWithoutFood = 0;
    int chikenSoyaMomoWithoutFood = 0;
    int vegChillyMomoWithoutFood = 0;
    int vegSoyaMomoWithoutFood = 0;
    int chikenChillyMomoWithFood = 0;
    int chikenSoyaMomoWithFood = 0;
    int vegChillyMomoWithFood = 0;
    int vegSoyaMomoWithFood = 0;
    EnumPowerUps powerUp = EnumPowerUps::None;
    EnumPowerUps powerUp2 = EnumPowerUps::None;
    EnumPowerUps powerUp3 = EnumPowerUps::None;
    bool isOfferedfromStart = false;  ///< otherwise the offers end once the level has two stars
    BonusType bonusType = BonusType::Coins;
    bool isNewXML = false;
    std::vector<LevelData> currentLevelItemNeeded;

    static void describe(formats::Fields<Level>& field);
};

/// Level files as plain XML. Failures throw `formats::Error`, beginning "An error occurred".
namespace XMLTransport {
/// A built-in text, named without its extension: "levels/North/level1".
Level LoadFromResources(const std::string& name);
Level Load(const std::string& path);
/// Writes the file `path` + ".xml".
void Serialize(const Level& level, const std::string& path);
}  // namespace XMLTransport

}  // namespace zestora
