#pragma once

#include "core/level/catalogue.h"

/// The remote price lists. Their texts may hold whole ingredients, decor pieces and cards, with pictures that mean
/// nothing here, so these records list only what is applied.
namespace zestora {

struct MarketCard;
struct UIDecorUpgrades;

struct RawItemCosts {
    struct Step {
        int upgradeCost = 0;
        int wastageCost = 0;

        static void describe(formats::Fields<Step>& field);
    };

    std::string rawItemName;
    int rawItemId = 0;
    std::vector<Step> levelUpgrade;

    static void describe(formats::Fields<RawItemCosts>& field);
};

struct DecorCosts {
    struct Step {
        int coinCost = 0;
        int patienceLevelPercentIncrease = 0;

        static void describe(formats::Fields<Step>& field);
    };

    std::string DecorName;
    std::vector<Step> upgrades;

    static void describe(formats::Fields<DecorCosts>& field);
};

struct CardCosts {
    struct Step {
        int icost = 0;

        static void describe(formats::Fields<Step>& field);
    };

    std::vector<Step> upgrades;

    static void describe(formats::Fields<CardCosts>& field);
};

/// "NorthRawItem" and its sisters.
struct CuisineRawItemDataNew {
    std::vector<RawItemCosts> rawItems;

    static void describe(formats::Fields<CuisineRawItemDataNew>& field);
};

/// "NorthDecoreItem" and its sisters.
struct CuisineDecorDataRemote {
    std::vector<DecorCosts> decorUpgrades;

    static void describe(formats::Fields<CuisineDecorDataRemote>& field);
};

/// The downloaded decor cost file.
using CuisineDecorDataNew = CuisineDecorDataRemote;

/// "CuisineAppliances"
struct CuisineApplicanceNew {
    std::vector<CardCosts> ApplianceNorthern;
    std::vector<CardCosts> ApplianceSouthern;
    std::vector<CardCosts> ApplianceCoastal;
    std::vector<CardCosts> ApplianceIndoChina;

    static void describe(formats::Fields<CuisineApplicanceNew>& field);
};

/// "NewSouthCusineData": all three lists of the new Southern kitchen.
struct NewSouthCusineData {
    CuisineRawItemDataNew southRawItemNewRemote;
    std::vector<CardCosts> applianceSouthernNewRemote;
    std::vector<DecorCosts> southDecoreNewRemote;
    std::string cuisineName;  ///< its folder of downloaded levels

    static void describe(formats::Fields<NewSouthCusineData>& field);
};

enum class DecorValues { Cost, CostAndPatience };

/// These copy by position, passing over an ingredient with another id or a piece with another name. At the first
/// missing entry or step they stop and return false; what was copied stays.
bool copyCosts(const std::vector<RawItemCosts>& remote, const ckRawItemList& items);
bool copyCosts(const std::vector<CardCosts>& remote, std::vector<MarketCard>& cards);
/// A remote list with fewer pieces than the kitchen's is no failure.
bool copyCosts(const std::vector<DecorCosts>& remote, std::vector<UIDecorUpgrades>& pieces, DecorValues values);

}  // namespace zestora
