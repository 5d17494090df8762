#pragma once

#include "formats/fields.h"

namespace zestora {

/// Recommends bringing one item to a level, from some point of the player's progress on.
struct RecommendedMap {
    int iLevelNum = 0;  ///< due once the cuisine's highest won level is at least this
    std::string SubjectName;
    int iSujectUpgradeLvl = 0;  ///< the level to reach
    int ID = 0;
    int idIndex = 0;
    int type = 0;  ///< an `UpgradeCardType`, unchecked

    static void describe(formats::Fields<RecommendedMap>& field);
};

/// The remote record "RecommendData".
struct RecommendedMapList {
    using Entries = std::optional<std::vector<RecommendedMap>>;

    Entries NorthRecommendList;
    Entries SouthRecommendList;
    Entries South2RecommendList;
    Entries CoastalRecommendList;
    Entries IndoChinaRecommendList;

    static void describe(formats::Fields<RecommendedMapList>& field);
};

}  // namespace zestora
