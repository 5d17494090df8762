/*
 * Maps a cuisine to its kitchen object, its level folder and its station ids. `kitchenOf` holds
 * the whole table, and the public functions each take one field from it. Southern has two rows;
 * `isNewSouthernKitchen` chooses between them and remembers the answer in shared storage until
 * `forgetSouthernKitchen` clears it.
 */
#include "core/level/data_const.h"

#include "core/game/game_controller.h"
#include "engine/base/system.h"

namespace zestora {

namespace {

struct Kitchen {
    std::string name;
    std::string levelFolder;
    std::vector<int> applianceIds;
};

struct SouthernChoice {
    std::optional<bool> isNew;
};

Kitchen kitchenOf(EnumCusine cuisine) {
    // There is no 5, just as in the station enums of the Northern and the new Southern kitchen.
    const std::vector<int> northernIds{1, 2, 3, 4, 6, 7};
    switch (cuisine) {
    case EnumCusine::Northen: return {"Section_Geomatry_Cusine1", "North", northernIds};
    case EnumCusine::Southern:
        if (DataConst::isNewSouthernKitchen()) {
            return {"Section_Geomatry_Cusine2_1", "South_2", northernIds};
        }
        return {"Section_Geomatry_Cusine2", "South", {1, 2, 3, 4, 5, 6, 7, 8}};
    case EnumCusine::Coastal: return {"Section_Geomatry_Cusine3", "Coastal", {1, 2, 3, 4, 5, 6, 7, 8}};
    case EnumCusine::IndoChiense: return {"Section_Geomatry_Cusine4", "IndoChina", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
    case EnumCusine::SpecialEventCuisine: return {"Section_Geomatry_Cusine_Holi", "SpecialEvent", northernIds};
    }
    // The empty names let the path functions return an empty string instead of a bare prefix such
    // as "levels/".
    return {};
}

}  // namespace

bool DataConst::isNewSouthernKitchen() {
    std::optional<bool>& isNew = engine::shared<SouthernChoice>().isNew;
    // Without player data the answer is false but is not remembered, so a later call can still
    // read the flag.
    if (!isNew && ckGameController::playerDaya) {
        isNew = ckGameController::playerDaya->usingNewCuisine;
    }
    return isNew.value_or(false);
}

void DataConst::forgetSouthernKitchen() {
    engine::shared<SouthernChoice>().isNew.reset();
}

std::string DataConst::getTemplatepath(EnumCusine cuisine) {
    const std::string name = kitchenOf(cuisine).name;
    return name.empty() ? "" : "Geomatry/" + name;
}

std::string DataConst::CusineGeometryName() {
    return kitchenOf(ckGameController::currentGameCusine).name;
}

std::string DataConst::LoadLevel() {
    const std::string folder = LevelDataPath(ckGameController::currentGameCusine);
    // For IndoChiense this gives "levels/IndoChina/level".
    return folder.empty() ? "" : folder + "/level";
}

std::string DataConst::LevelDataPath(EnumCusine cuisine) {
    const std::string folder = kitchenOf(cuisine).levelFolder;
    return folder.empty() ? "" : "levels/" + folder;
}

std::vector<int> DataConst::applianceIds(EnumCusine cuisine) {
    return kitchenOf(cuisine).applianceIds;
}

}  // namespace zestora
