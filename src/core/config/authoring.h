#pragma once

#include "formats/json.h"

/// Records for whoever writes tuning data; the game itself reads none of them.
namespace zestora {

struct ckAppliances {
    std::string name = "Enter Name";
    int id = 0;
};

struct ckAppliancesInfoList {
    std::vector<ckAppliances> appliancesList;

    /// The first entry with that id, or null.
    const ckAppliances* getInfo(int id) const;
    void AddItem() { appliancesList.emplace_back(); }
};

struct RawData {
    int rawItemsId = 0;
    std::vector<int> rawItemUpgradeCost;

    static void describe(formats::Fields<RawData>& field);
};

struct RawDataList {
    std::vector<RawData> rawDataList;

    static void describe(formats::Fields<RawDataList>& field);
};

struct ckFireCuisineRawDataClass {
    RawDataList rawDtaList;

    std::string createCuisineRawDataObject() const { return formats::toJson(rawDtaList); }
};

}  // namespace zestora
