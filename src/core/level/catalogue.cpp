/*
 * Reads a kitchen's catalogue from a JSON file and turns the ids in it into shared records. `load`
 * parses the file, then `link` builds the ingredients, the dishes and the combos in that order,
 * since each kind refers to the one before. `only` guards the ids throughout: one that is repeated
 * or names nothing stops the load with an error, so later code can rely on unique ids.
 */
#include "core/level/catalogue.h"

#include "engine/base/failure.h"
#include "engine/base/resources.h"

#include <fmt/core.h>

#include <algorithm>

namespace zestora {

namespace {

/// In the file a combo names its dishes by id.
struct ComboEntry : ckComboItem {
    // Filled from the file's "combo" field. The inherited `combo` holds pointers instead, which
    // `link` sets from these ids.
    std::vector<int> dishIds;

    static void describe(formats::Fields<ComboEntry>& field) {
        field("comboItemName", &ComboEntry::comboItemName);
        field("comboID", &ComboEntry::comboID);
        field("combo", &ComboEntry::dishIds);
        field("comboTexture", &ComboEntry::comboTexture);
        field("comboTextureWithAdOns", &ComboEntry::comboTextureWithAdOns);
        field("iCustomersIds", &ComboEntry::iCustomersIds);
        field("hasAddOn", &ComboEntry::hasAddOn);
        field("coastal_AddOn", &ComboEntry::coastal_AddOn);
    }
};

struct CatalogueFile {
    std::vector<ckRawItem> raws;
    std::vector<ckItem> dishes;
    std::vector<ComboEntry> combos;

    static void describe(formats::Fields<CatalogueFile>& field) {
        field("raws", &CatalogueFile::raws);
        field("dishes", &CatalogueFile::dishes);
        field("combos", &CatalogueFile::combos);
    }
};

template <class Record, class Id>
std::shared_ptr<Record> only(const std::vector<std::shared_ptr<Record>>& list, Id idOf, int id, std::string_view kind) {
    // Both faults show in the count: 0 means that the id names nothing, 2 or more that it is
    // repeated.
    const auto count = std::ranges::count(list, id, idOf);
    if (count != 1) {
        throw engine::Error(fmt::format("{} {} is listed {} times", kind, id, count));
    }
    return *std::ranges::find(list, id, idOf);
}

void checkDish(const CusineData& lists, const ckItem& dish) {
    only(lists.foodListObject, &ckItem::itemId, dish.itemId, "dish");
    if (dish.dependentItemID != ckItem::noDependent) {
        only(lists.foodListObject, &ckItem::itemId, dish.dependentItemID, "dish");
    }
    // Two stations need three pictures. The chain may not be empty because
    // `ckFoodItem::getNextProcessID` reads its first entry.
    if (dish.processIds.empty() || dish.processLevelTexture.size() != dish.processIds.size() + 1) {
        throw engine::Error(fmt::format("dish {} needs a station, and one picture more than stations", dish.itemId));
    }
}

CusineData link(CatalogueFile file) {
    CusineData lists;
    for (const ckRawItem& raw : file.raws) {
        lists.rawItemList.push_back(std::make_shared<ckRawItem>(raw));
        // Checked after the record is added, so a second ingredient with the same id is counted
        // twice and throws.
        only(lists.rawItemList, &ckRawItem::rawItemId, raw.rawItemId, "ingredient");
    }
    for (ckItem& dish : file.dishes) {
        const auto raw = only(lists.rawItemList, &ckRawItem::rawItemId, dish.rawItemId, "ingredient");
        dish.rawItemName = raw->rawItemName;
        dish.rawItemTexture = raw->rawItemTexture;
        lists.foodListObject.push_back(std::make_shared<ckItem>(dish));
    }
    // A separate pass, because a dish may depend on one that stands later in the file.
    for (const auto& dish : lists.foodListObject) {
        checkDish(lists, *dish);
    }
    for (ComboEntry& entry : file.combos) {
        // The transform below writes one pointer for each id, so more ids than places would run
        // past the end of `combo`.
        if (entry.dishIds.size() != entry.combo.size()) {
            throw engine::Error(fmt::format("combo {} needs two dishes", entry.comboID));
        }
        std::ranges::transform(entry.dishIds, entry.combo.begin(),
                               [&lists](int id) { return only(lists.foodListObject, &ckItem::itemId, id, "dish"); });
        // Copies just the `ckComboItem` part; the ids are no longer needed.
        lists.comboItemList.push_back(std::make_shared<ckComboItem>(entry));
        only(lists.comboItemList, &ckComboItem::comboID, entry.comboID, "combo");
    }
    return lists;
}

}  // namespace

CusineData CusineData::load(std::string_view name) {
    const std::string fileName = std::string(name) + ".json";
    CatalogueFile file = engine::loadData<CatalogueFile>(fileName);
    // The errors from `link` name a record but not its file, so the file's name is put in front
    // here.
    try {
        return link(std::move(file));
    } catch (const engine::Error& error) {
        throw engine::Error(fmt::format("{}: {}", fileName, error.what()));
    }
}

}  // namespace zestora
