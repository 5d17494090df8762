#pragma once

#include "core/game/cuisine.h"

namespace zestora {

/// Where each cuisine's content is found, and the ids of its stations. A station's id is also its process id.
struct DataConst {
    // Unscoped, so that they compare with plain ids: `processID == DataConst::enNorthenAppliance::Tandoor`.
    struct enNorthenAppliance {
        enum : int { Tandoor = 1, Kessa = 2, Fryer = 3, Chopper = 4, Drink = 6, Warming = 7 };
    };
    struct enSouhernAppliance {
        enum : int { Tawa = 1, Kadai, Kessa, Warming, Drink, Idli, Dosa, Appam };
    };
    struct enSouhernApplianceNew {
        enum : int { Tawa = 1, Kessa = 2, Kadai = 3, Chopper = 4, Drink = 6, Warming = 7 };
    };
    struct enCoastalAppliance {
        enum : int { Tawa = 1, Kadai, Kessa, CrabSoup, PrawnSoup, RedDipping, BlackDipping, Warming };
    };
    struct enIndoChinaAppliance {
        enum : int {
            Tawa = 1,
            Wok,
            RiceStation,
            NoodleStation,
            ManchurianMix,
            Schezwan,
            VegMomo,
            ChikenMomo,
            soyaSauce,
            ChillySauce,
            Warming
        };
    };

    /// Ingredients that the rules single out.
    struct CoastalRaw {
        enum : int { Crab = 2, Prawn = 3, Rice = 8, Salad = 9 };
    };
    struct IndoChinaRaw {
        enum : int { Manchurian = 6, Schezwan = 7 };
    };

    enum class enDecor { Table = 100, Chair = 200, Carpet = 300, Light = 400 };

    static constexpr int powerUpTutorialID = 13;
    static constexpr int levelsPerDay = 12;

    // The Coastal levels that introduce the two sides.
    static constexpr int firstSaladLevel = 8;
    static constexpr int firstRiceLevel = 9;

    /// Which Southern kitchen this scene uses: the player's flag as it stood when first asked. Ask this rather than
    /// the flag, which a reset or a cloud restore can change while a kitchen stands.
    static bool isNewSouthernKitchen();
    /// Lets the next question read the flag again; for a new scene.
    static void forgetSouthernKitchen();

    /// The kitchen's template. This and the names below are empty for a value that is no cuisine.
    static std::string getTemplatepath(EnumCusine cuisine);
    /// The name of the open cuisine's kitchen object.
    static std::string CusineGeometryName();
    /// The open cuisine's built-in levels, such as "levels/North/level"; the level's number follows.
    static std::string LoadLevel();
    /// The folder of a cuisine's built-in levels, under data/.
    static std::string LevelDataPath(EnumCusine cuisine);
    /// Ascending.
    static std::vector<int> applianceIds(EnumCusine cuisine);
};

FORMATS_ENUM(DataConst::enDecor, Table, Chair, Carpet, Light);

}  // namespace zestora
