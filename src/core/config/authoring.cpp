/*
 * Looks up appliance records by id and names the JSON members of the raw-item records.
 */
#include "core/config/authoring.h"

#include <algorithm>

namespace zestora {

const ckAppliances* ckAppliancesInfoList::getInfo(int id) const {
    const auto found = std::ranges::find(appliancesList, id, &ckAppliances::id);
    // The pointer leads into appliancesList itself, so an AddItem() that makes the vector grow
    // invalidates it.
    return found == appliancesList.end() ? nullptr : &*found;
}

void RawData::describe(formats::Fields<RawData>& field) {
    field("rawItemsId", &RawData::rawItemsId);
    field("rawItemUpgradeCost", &RawData::rawItemUpgradeCost);
}

void RawDataList::describe(formats::Fields<RawDataList>& field) {
    field("rawDataList", &RawDataList::rawDataList);
}

}  // namespace zestora
