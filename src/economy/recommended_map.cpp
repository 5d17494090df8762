/*
 * Binds the members of the recommendation records to the field names under which they are stored.
 */
#include "economy/recommended_map.h"

namespace zestora {

void RecommendedMap::describe(formats::Fields<RecommendedMap>& field) {
    field("iLevelNum", &RecommendedMap::iLevelNum);
    field("SubjectName", &RecommendedMap::SubjectName);
    // The key is spelled like the member; data that uses this spelling stops matching if the
    // string is corrected.
    field("iSujectUpgradeLvl", &RecommendedMap::iSujectUpgradeLvl);
    field("ID", &RecommendedMap::ID);
    field("idIndex", &RecommendedMap::idIndex);
    field("type", &RecommendedMap::type);
}

void RecommendedMapList::describe(formats::Fields<RecommendedMapList>& field) {
    // The lists are optional, so a cuisine left without one can be told from a cuisine whose list
    // is empty.
    field("NorthRecommendList", &RecommendedMapList::NorthRecommendList);
    field("SouthRecommendList", &RecommendedMapList::SouthRecommendList);
    field("South2RecommendList", &RecommendedMapList::South2RecommendList);
    field("CoastalRecommendList", &RecommendedMapList::CoastalRecommendList);
    field("IndoChinaRecommendList", &RecommendedMapList::IndoChinaRecommendList);
}

}  // namespace zestora
